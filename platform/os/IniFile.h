// The workstation's settings file (Windows profile format): sections and keys compared trimmed and
// without case, keys may hold blanks, values taken as written (no escapes). Read as UTF-8, or as
// CP1252 when the file is not valid UTF-8 (files written by the previous program generation).
#pragma once

#include <QString>
#include <QStringList>

namespace korv::os {

class IniFile {
public:
    // Reads the file; false (and an empty file) when it cannot be read.
    bool load(const QString& path);

    // The value of a key, untrimmed as written after "="; empty when the key is missing.
    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;

    // Sets a key, adding its section or the key where missing; other lines stay as they were.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes the file as UTF-8 through a temporary file, so a failure leaves the old file whole;
    // the file is readable and writable by its owner only.
    bool save(const QString& path) const;

    // Decodes file bytes: UTF-8 when valid, else CP1252.
    static QString decode(const QByteArray& bytes);

private:
    int findSection(const QString& section) const;
    int findKey(int sectionLine, const QString& key) const;

    QStringList lines_;
};

} // namespace korv::os
