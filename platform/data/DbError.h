// The one exception type of the data layer: a German explanation for the user together with
// Firebird's own formatted message and SQLSTATE, so callers can show, log or branch on it.
#pragma once

#include <QString>
#include <stdexcept>

namespace korv::data {

class DbError : public std::runtime_error {
public:
    // `text` is the German explanation, `firebirdMessage` the engine's text (may be empty for
    // errors found by this layer itself).
    DbError(const QString& text, const QString& firebirdMessage = {}, const QString& sqlState = {},
            long gdsCode = 0, bool damaged = false);

    // The full text for a message box: explanation, then Firebird's reason on its own line.
    QString message() const { return full_; }
    QString text() const { return text_; }
    QString firebirdMessage() const { return fbMessage_; }
    QString sqlState() const { return sqlState_; }
    long gdsCode() const { return gdsCode_; }
    // The engine found pages or structures of the file broken (or stopped after such a finding):
    // the database may be damaged, whatever statement met it.
    bool damaged() const { return damaged_; }

private:
    QString text_;
    QString fbMessage_;
    QString sqlState_;
    long gdsCode_ = 0;
    bool damaged_ = false;
    QString full_;
};

// What the user of a possibly damaged database is told to do: have the file checked and
// repaired, or restore the latest backup.
QString damageAdvice();

// The text of any exception for a message or the log: a DbError's full message, else what() read
// as UTF-8.
QString errorMessage(const std::exception& e);

} // namespace korv::data
