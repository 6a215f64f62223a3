// The base folders read as the rules ask; Qt 6.4's standard paths have no state location, so all three are
// read here alike.
#include "ui/KeptPlaces.h"

#include <QDir>

namespace korv::ui {
namespace {

QString KeptFolder(const char* variable, const char* homeDefault) {
    const QString value = qEnvironmentVariable(variable);
    const QString base = QDir::isAbsolutePath(value) ? value : QDir::homePath() + '/' + homeDefault;
    return QDir::cleanPath(base + QStringLiteral("/korvanite"));
}

}  // namespace

QString SettingsFolder() { return KeptFolder("XDG_CONFIG_HOME", ".config"); }

QString PlayFolder() { return KeptFolder("XDG_STATE_HOME", ".local/state"); }

QString SolvedFolder() { return KeptFolder("XDG_DATA_HOME", ".local/share"); }

}  // namespace korv::ui
