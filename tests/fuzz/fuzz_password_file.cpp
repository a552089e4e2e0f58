// The password file: decoded from its text and read as the stored password.
#include "fuzz_program.h"

#include "shell/dialogs/password_file.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    if (const std::optional<QString> password = passwordfile::decode(QStringDecoder("GBK").decode(bytes))) {
        // What decodes must encode back to a file that decodes the same.
        if (const std::optional<QString> text = passwordfile::encode(*password))
            if (passwordfile::decode(*text) != password) __builtin_trap();
    }
    TestProgram& p = FuzzProgram();
    WriteProgramFile(p, QStringLiteral("tvnlogin.ini"), bytes);
    (void)passwordfile::readStored(p.dir.filePath(QStringLiteral("tvnlogin.ini")));
    return 0;
}
