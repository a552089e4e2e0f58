#pragma once
// Runs driver commands, one a line, against a host; prints what "print" asks for.
#include "app/shell/own_site_module.h"

#include <QString>
#include <QTextStream>

class DriverHost;
class ScriptUi;

class ScriptRunner {
public:
    ScriptRunner(DriverHost& host, ScriptUi& ui, QTextStream& out) : host_(host), ui_(ui), out_(out) {}
    // Runs one line; failures print "error: ..." and return false.
    bool run(const QString& line);

private:
    void print(const QString& what, const QString& arg);
    DriverHost& host_;
    ScriptUi& ui_;
    QTextStream& out_;
    bool started_ = false;
    OwnSiteModule ownSite_;
};

// One line with CR and LF written as \r and \n.
QString OneLine(QString text);
