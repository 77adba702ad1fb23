#pragma once
// The help button's way out of the program: starting another program and opening a page in
// the user's web browser. Behind an interface, so that a test sees what would be started.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>

namespace dim {

class Programstartare {
public:
    virtual ~Programstartare() = default;
    // Starts the program detached from this one, each argument handed over as it stands;
    // no shell sees them. False when the program could not be started; else pid, when
    // given, holds the started program's process id.
    virtual bool starta(const QString& program, const QStringList& argument, qint64* pid = nullptr) = 0;
    // Whether the program started with this process id still runs.
    virtual bool kor(qint64 pid) const = 0;
    // Brings the windows of the program started with this process id to the front.
    virtual void lyft(qint64 pid) = 0;
    // Ends the program started with this process id, and no other that took the id since.
    virtual void avsluta(qint64 pid) = 0;
    // Opens the address in the program that the desktop has for it. False when none took it.
    virtual bool oppna(const QUrl& adress) = 0;
};

class Systemstartare : public Programstartare {
public:
    bool starta(const QString& program, const QStringList& argument, qint64* pid = nullptr) override;
    bool kor(qint64 pid) const override;
    void lyft(qint64 pid) override;
    void avsluta(qint64 pid) override;
    bool oppna(const QUrl& adress) override;

private:
    // The programs started, by process id.
    std::map<qint64, QString> startade_;
};

}  // namespace dim
