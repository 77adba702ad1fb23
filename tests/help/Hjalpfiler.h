#pragma once
// Where the help's sources, the built help and the tools that read it back are, and small
// helpers to run those tools and read what they give.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dim::test {

inline QString kallkatalog() { return QString::fromUtf8(DIM_HJALPKALLA); }
inline QString programkatalog() { return QString::fromUtf8(DIM_PROGRAMKATALOG_BYGGD); }
inline QString byggdHjalpfil() { return programkatalog() + "/Vektaron.chm"; }

// The pages as kept in the sources, by file name.
inline QStringList sidor() { return QDir(kallkatalog()).entryList({"*.html"}, QDir::Files, QDir::Name); }
// The pages and their style sheet: what the browser's folder holds.
inline QStringList webbfiler() { return sidor() << "hjalp.css"; }

inline QByteArray lasFil(const QString& sokvag)
{
    QFile f(sokvag);
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << sokvag.toStdString();
    return f.readAll();
}

struct Utfall {
    int status = -1;
    QByteArray utdata;
};

inline Utfall kor(const QString& program, const QStringList& argument)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argument);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

// The Name and Local pairs of a contents or index file; a Local belongs to the Name before it.
inline std::vector<std::pair<QString, QString>> poster(const QString& sitemap)
{
    static const QRegularExpression param(R"re(<param\s+name="(Name|Local)"\s+value="([^"]*)")re",
                                          QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<QString, QString>> ut;
    QString namn;
    for (const auto& m : param.globalMatch(sitemap)) {
        if (m.captured(1).compare("Name", Qt::CaseInsensitive) == 0)
            namn = m.captured(2);
        else
            ut.emplace_back(namn, m.captured(2));
    }
    return ut;
}

inline QString titel(const QString& sida)
{
    static const QRegularExpression t("<title>([^<]*)</title>", QRegularExpression::CaseInsensitiveOption);
    return t.match(sida).captured(1);
}

}  // namespace dim::test
