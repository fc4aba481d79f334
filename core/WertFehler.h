// The two errors that the value routines raise to their callers: a text or value that cannot be
// read as a number or time, and a control of the wrong kind. Both carry a German message.
#pragma once

#include <QString>

#include <stdexcept>

namespace korv {

// A text or value that is no number, no whole number or no valid time of day.
class KonvertierungsFehler : public std::runtime_error {
public:
    explicit KonvertierungsFehler(const QString& meldung)
        : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}
    const QString& meldung() const { return meldung_; }

private:
    QString meldung_;
};

// A routine that needs a certain kind of control received another one.
class TypFehler : public std::runtime_error {
public:
    explicit TypFehler(const QString& meldung)
        : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}
    const QString& meldung() const { return meldung_; }

private:
    QString meldung_;
};

} // namespace korv
