#pragma once

#include <QString>

#include "dialog/Text.h"

namespace mondrel::qtshell {

// Control texts between the dialog logic and the toolkit: both hold UTF-16.
inline QString ToQString(TextView text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
inline Text FromQString(const QString& text) { return text.toStdU16String(); }

}  // namespace mondrel::qtshell
