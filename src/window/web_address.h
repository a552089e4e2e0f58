#pragma once
// Addresses on the maker's web server, whose host is a setting (empty: there is none).
#include <QString>

class WindowState;

// A query value made safe: percent-encoded (UTF-8) so that no character of it can end
// the value or start another key.
QString QueryValue(const QString& value);

// "http://" + host + path; empty when no host is set.
QString ServerAddress(const WindowState& f, const QString& pathAndQuery);

// Told when an address on the server is wanted but no host is set.
inline const QString kNoServerMessage = QStringLiteral("还没有设置网站地址，不能打开网上的页面。");
