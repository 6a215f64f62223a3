// Files kept between runs: written whole or not at all, read back within a size, a bad one set aside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace korv::ui {

// Writes `text` as the whole file at `path`, mode 0600: a new file beside it, flushed to disk and renamed over
// the old one, so that a reader (another game running at once too) finds the old file or the new, never a
// part; the last writer wins. Missing folders on the way are made with mode 0700. A failure (a folder that
// cannot be made, no permission, a full disk, something other than a file in the way) leaves the old file as
// it was and returns false; SayUnsaved tells of it.
bool WriteKept(const QString& path, std::string_view text);

// The file's text, or none: silently when there is no file, and after one line on standard error when it is
// refused. A file larger than `maxBytes`, a named pipe, a device or a socket in its place (told by its type,
// never opened) or an unreadable file is set aside as SetAside does. A folder in its place is left where it
// stands, since what it holds is the player's, and later writes fail on it.
std::optional<std::string> ReadKept(const QString& path, qint64 maxBytes);

// Moves a file that the game refuses aside as NAME.bad, over an older one, and says on standard error which
// file, `why`, and where it is kept.
void SetAside(const QString& path, const QString& why);

// One line on standard error about a kept file: "korvanite: PATH: WHAT".
void TellOfFile(const QString& path, const QString& what);

// Says on standard error that `path` could not be saved and `why`, the first time only in a run for each
// path, as play goes on and saves again at each change.
void SayUnsaved(const QString& path, const QString& why);

}  // namespace korv::ui
