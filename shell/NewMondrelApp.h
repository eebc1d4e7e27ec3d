/*
 * Runs the whole program inside InitInstance, which returns FALSE afterwards.
 */
#pragma once

#include "shell/framework/Application.h"

class CNewMondrelApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
