#pragma once

#include "framework/Application.h"

class CNewMondrelApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
