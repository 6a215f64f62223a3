// QSettings keeps the INI format on a private copy in a temporary folder: on the kept file itself it would
// open a pipe or a device blindly, read a file of any size whole, and make folders and files other users may
// read. KeptFile carries the text between the copy and the settings folder.
#include "ui/KeptSettings.h"

#include <optional>
#include <string>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/KeptFile.h"
#include "ui/KeptPlaces.h"

namespace korv::ui {
namespace {

// The first format; a later game that changes the meaning of a key raises it.
constexpr int kFormatVersion = 1;
// A settings file is a few dozen bytes.
constexpr qint64 kMostBytes = 65536;

const QString kVersionKey = QStringLiteral("version");
const QString kSoundKey = QStringLiteral("sound");
const QString kClueHelpKey = QStringLiteral("clueHelp");
const QString kZoomKey = QStringLiteral("zoom");

void SayDefault(const QString& key, const QString& value, const QString& expected, const QString& fallback) {
    TellOfFile(KeptSettingsFile(), QStringLiteral("%1 \"%2\" is not %3; using %4").arg(key, value, expected, fallback));
}

// A value the file has of the right kind, else the fallback; a missing key gives the fallback silently, as
// a file of an earlier game may lack it.
bool Switch(const QSettings& ini, const QString& key, bool fallback) {
    if (!ini.contains(key)) return fallback;
    const QString value = ini.value(key).toString();
    if (value == QLatin1String("true")) return true;
    if (value == QLatin1String("false")) return false;
    SayDefault(key, value, QStringLiteral("true or false"),
               fallback ? QStringLiteral("true") : QStringLiteral("false"));
    return fallback;
}

int Zoom(const QSettings& ini, int fallback) {
    if (!ini.contains(kZoomKey)) return fallback;
    const QString value = ini.value(kZoomKey).toString();
    bool whole = false;
    const int zoom = value.toInt(&whole);
    if (whole && zoom >= kLeastZoom && zoom <= kMostZoom) return zoom;
    SayDefault(kZoomKey, value, QStringLiteral("a whole number from %1 to %2").arg(kLeastZoom).arg(kMostZoom),
               QString::number(fallback));
    return fallback;
}

// Why the file's format cannot be read by this game, or an empty text.
QString FormatFault(const QSettings& ini) {
    // The file is read at the first question, and only then is its status known.
    const bool versioned = ini.contains(kVersionKey);
    if (ini.status() != QSettings::NoError) return QStringLiteral("not a settings file");
    if (!versioned) return QStringLiteral("no format version");
    const QString value = ini.value(kVersionKey).toString();
    bool whole = false;
    const int version = value.toInt(&whole);
    if (!whole || version < 1) return QStringLiteral("format version \"%1\" is not a whole number").arg(value);
    if (version > kFormatVersion)
        return QStringLiteral("format version %1 is newer than this game's %2").arg(version).arg(kFormatVersion);
    return {};
}

QString CopyPath(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("settings.conf")); }

}  // namespace

QString KeptSettingsFile() { return SettingsFolder() + QStringLiteral("/settings.conf"); }

KeptSettings ReadKeptSettings() {
    const KeptSettings defaults;
    const QString path = KeptSettingsFile();
    const std::optional<std::string> text = ReadKept(path, kMostBytes);
    if (!text) return defaults;
    QTemporaryDir folder;
    QFile copy(CopyPath(folder));
    if (!folder.isValid() || !copy.open(QIODevice::WriteOnly) ||
        copy.write(text->data(), static_cast<qint64>(text->size())) != static_cast<qint64>(text->size())) {
        TellOfFile(path, QStringLiteral("cannot be read without a temporary folder; starting without it"));
        return defaults;
    }
    copy.close();
    const QSettings ini(copy.fileName(), QSettings::IniFormat);
    if (const QString fault = FormatFault(ini); !fault.isEmpty()) {
        SetAside(path, fault);
        return defaults;
    }
    return {Switch(ini, kSoundKey, defaults.sound), Switch(ini, kClueHelpKey, defaults.clueHelp),
            Zoom(ini, defaults.zoom)};
}

void WriteKeptSettings(const KeptSettings& settings) {
    const QString path = KeptSettingsFile();
    QTemporaryDir folder;
    if (!folder.isValid()) {
        SayUnsaved(path, "no temporary folder: " + folder.errorString());
        return;
    }
    {
        QSettings ini(CopyPath(folder), QSettings::IniFormat);
        ini.setValue(kVersionKey, kFormatVersion);
        ini.setValue(kSoundKey, settings.sound);
        ini.setValue(kClueHelpKey, settings.clueHelp);
        ini.setValue(kZoomKey, settings.zoom);
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            SayUnsaved(path, QStringLiteral("its text could not be made in the temporary folder"));
            return;
        }
    }
    QFile copy(CopyPath(folder));
    if (!copy.open(QIODevice::ReadOnly)) {
        SayUnsaved(path, "its text could not be read back: " + copy.errorString());
        return;
    }
    WriteKept(path, copy.readAll().toStdString());
}

}  // namespace korv::ui
