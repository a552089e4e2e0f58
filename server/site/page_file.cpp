#include "site/page_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace site {

std::optional<QByteArray> ReadPageFile(const QString& path, qint64 cap)
{
    // Non-blocking: a pipe with no writer opens at once, and is then refused as no file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= cap) {
        QByteArray bytes(static_cast<qsizetype>(cap) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        ssize_t n = 0;
        // Never more than cap, however the file grows meanwhile.
        while (got < bytes.size() && ((n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got))) > 0 || (n < 0 && errno == EINTR)))
            got += n > 0 ? n : 0;
        if (n >= 0 && got <= cap) out = bytes.left(got);
    }
    ::close(fd);
    return out;
}

} // namespace site
