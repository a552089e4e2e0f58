#pragma once
// tvnlogin.ini: one line per password character holding its code in the program's code
// page plus 7 (double-byte characters as a signed 16-bit number, lead byte high), each
// line ended by CR LF; the writer adds one more CR LF.
#include <QString>
#include <optional>

namespace passwordfile {

// The password the program ships with; also what a missing or damaged file counts as.
inline const QString kInitialPassword = QStringLiteral("947");

// The password held by the file's text. Empty lines are skipped and text after the last
// CR LF is ignored. nullopt when a line is not a code of a character.
std::optional<QString> decode(const QString& text);

// The file's text for a password; nullopt when a character has no code in the code page.
std::optional<QString> encode(const QString& password);

// The stored password: the initial one when the file is missing, unreadable, damaged or
// gives an empty password, so a broken file never opens the advanced account to everyone.
QString readStored(const QString& path);

// True when the file for the password stays within what readStored reads back.
bool fits(const QString& password);

// Replaces the file; false when it could not be written, a character has no code or the
// password does not fit (nothing is written then).
bool write(const QString& path, const QString& password);

} // namespace passwordfile
