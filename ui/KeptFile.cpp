// Kept files through QSaveFile, and POSIX calls where the toolkit would block or follow a file's type blindly:
// the type is checked before the open, and the open never waits on a pipe.
#include "ui/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace korv::ui {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// What stands in the place of a file, other than a regular file.
QString Stranger(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

QString NotAFile(mode_t mode) { return Stranger(mode) + QStringLiteral(", not a file"); }

// Makes the folder and each missing one above it; existing folders keep their modes. Why it could not be
// done, or an empty text.
QString FolderFault(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    for (qsizetype end = clean.indexOf('/', 1);; end = clean.indexOf('/', end + 1)) {
        const QString step = end < 0 ? clean : clean.left(end);
        const QByteArray name = QFile::encodeName(step);
        if (mkdir(name.constData(), kFolderMode) != 0) {
            if (errno != EEXIST) return "the folder " + step + " could not be made: " + ErrnoText();
            struct stat status {};
            if (stat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
                return "the folder " + step + " could not be made: a file is in its place";
        }
        if (end < 0) return {};
    }
}

// Why the text could not all be written to the open file, or an empty text.
QString WriteFault(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return ErrnoText();
        text.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// Why the file could not be written, or an empty text.
QString SaveFault(const QString& path, std::string_view text) {
    struct stat status {};
    // QSaveFile would rename its new file over a device or a pipe that a link leads to.
    if (stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return Stranger(status.st_mode) + " is in its place";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !file.setPermissions(kFileMode))
        return file.errorString();
    // Written here, as the toolkit takes a short write for a whole one without a reason.
    if (const QString fault = WriteFault(file.handle(), text); !fault.isEmpty()) return fault;
    if (!file.commit()) return file.errorString();
    return {};
}

// Reads the whole of an open file, up to one byte past `maxBytes` to tell one that grew past it.
std::optional<std::string> ReadUpTo(int descriptor, qint64 maxBytes) {
    std::string text;
    char part[16384];
    while (static_cast<qint64>(text.size()) <= maxBytes) {
        const ssize_t got = read(descriptor, part, sizeof part);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        text.append(part, static_cast<size_t>(got));
    }
    return text;
}

QString TooLarge(qint64 size, qint64 maxBytes) {
    return QStringLiteral("%1 bytes, more than the %2 it may have").arg(size).arg(maxBytes);
}

}  // namespace

bool WriteKept(const QString& path, std::string_view text) {
    QString fault = FolderFault(QFileInfo(path).absolutePath());
    if (fault.isEmpty()) fault = SaveFault(path, text);
    if (fault.isEmpty()) return true;
    SayUnsaved(path, fault);
    return false;
}

std::optional<std::string> ReadKept(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (stat(name.constData(), &status) != 0) {
        if (errno != ENOENT) TellOfFile(path, "cannot be read: " + ErrnoText() + "; starting without it");
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        TellOfFile(path, NotAFile(status.st_mode) + "; left as it is, starting without it");
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        SetAside(path, NotAFile(status.st_mode));
        return std::nullopt;
    }
    if (status.st_size > maxBytes) {
        SetAside(path, TooLarge(status.st_size, maxBytes));
        return std::nullopt;
    }
    // Non-blocking, should a pipe have taken the file's place since the look at its type.
    const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        SetAside(path, "cannot be read: " + ErrnoText());
        return std::nullopt;
    }
    QString fault;
    std::optional<std::string> text;
    if (fstat(descriptor, &status) != 0)
        fault = "cannot be read: " + ErrnoText();
    else if (!S_ISREG(status.st_mode))
        fault = NotAFile(status.st_mode);
    else if (text = ReadUpTo(descriptor, maxBytes); !text)
        fault = "cannot be read: " + ErrnoText();
    else if (static_cast<qint64>(text->size()) > maxBytes)
        fault = TooLarge(static_cast<qint64>(text->size()), maxBytes);
    close(descriptor);
    if (fault.isEmpty()) return text;
    SetAside(path, fault);
    return std::nullopt;
}

void SetAside(const QString& path, const QString& why) {
    const QString aside = path + QStringLiteral(".bad");
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        TellOfFile(path, why + "; kept as " + QFileInfo(aside).fileName() + ", starting without it");
    else
        TellOfFile(path, why + "; it could not be kept aside (" + ErrnoText() + "), starting without it");
}

void TellOfFile(const QString& path, const QString& what) {
    std::fputs(("korvanite: " + path + ": " + what + '\n').toLocal8Bit().constData(), stderr);
}

void SayUnsaved(const QString& path, const QString& why) {
    static QSet<QString> told;
    if (told.contains(path)) return;
    told.insert(path);
    TellOfFile(path, "could not be saved: " + why + "; play goes on without saving it");
}

}  // namespace korv::ui
