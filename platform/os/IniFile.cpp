/*
 * Holds the settings file as a plain list of lines and scans it again for each lookup, with no
 * parsed copy to keep in step. load() fills the list, setValue() edits or inserts single lines,
 * and save() writes the list back, so comments, order and unknown lines survive. Line ends become
 * "\n" whatever the file used. Where a section or key occurs twice, the first one counts.
 */
#include "platform/os/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <iconv.h>

namespace korv::os {

namespace {

// Trimming strips characters up to U+0020 only, like every name comparison of the program.
QString trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b).toString();
}

bool sameName(const QString& a, const QString& b)
{
    return trimmed(a).compare(trimmed(b), Qt::CaseInsensitive) == 0;
}

// The minimum length of 2 keeps a lone "[" or "]" from matching. The name is returned untrimmed,
// so "[ Main ]" gives " Main "; sameName() trims it later.
bool isSectionLine(const QString& line, QString* name)
{
    const QString t = trimmed(line);
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']'))
        return false;
    if (name)
        *name = t.mid(1, t.size() - 2);
    return true;
}

QString fromCp1252(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    // A CP1252 byte needs at most three bytes in UTF-8 (0x80, the euro sign, does), so four per
    // byte cannot run out and a conversion error below is never a lack of room.
    QByteArray out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* o = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) == size_t(-1)) {
            // Bytes that CP1252 leaves undefined are skipped rather than stopping the read.
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

} // namespace

QString IniFile::decode(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the data an error instead of being held
    // back for a next call, so such a file falls to CP1252 too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1252(bytes);
}

bool IniFile::load(const QString& path)
{
    lines_.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = decode(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Pairs go first; otherwise each "\r\n" would turn into two line breaks and add blank lines.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    lines_ = text.split('\n');
    // Text ending in a line break splits into one empty extra entry: "a=1\n" gives "a=1" and "".
    // Since save() adds the final break again, keeping it would grow the file by a line with each
    // round.
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast();
    return true;
}

int IniFile::findSection(const QString& section) const
{
    QString name;
    for (int i = 0; i < lines_.size(); ++i)
        if (isSectionLine(lines_[i], &name) && sameName(name, section))
            return i;
    return -1;
}

// Searches from the line after the section header up to the next header. The name ends at the
// first "=", so a value may contain more of them, and a line that starts with "=" has no key.
int IniFile::findKey(int sectionLine, const QString& key) const
{
    for (int i = sectionLine + 1; i < lines_.size(); ++i) {
        const QString& line = lines_[i];
        if (isSectionLine(line, nullptr))
            break;
        const QString t = trimmed(line);
        if (t.startsWith(';') || t.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && sameName(line.left(eq), key))
            return i;
    }
    return -1;
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const int s = findSection(section);
    if (s < 0)
        return {};
    const int k = findKey(s, key);
    if (k < 0)
        return {};
    return lines_[k].mid(lines_[k].indexOf('=') + 1);
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    int s = findSection(section);
    if (s < 0) {
        lines_.append('[' + section + ']');
        lines_.append(key + '=' + value);
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        // Keeps the key as written up to "=", so "Port = 1" set to "2" becomes "Port =2".
        lines_[k] = lines_[k].left(lines_[k].indexOf('=') + 1) + value;
        return;
    }
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, end runs to 3 and
    // steps back to 2, where the new line goes in.
    int end = s + 1;
    while (end < lines_.size() && !isSectionLine(lines_[end], nullptr))
        ++end;
    // Keep blank lines that separate sections after the new key.
    while (end > s + 1 && trimmed(lines_[end - 1]).isEmpty())
        --end;
    lines_.insert(end, key + '=' + value);
}

bool IniFile::save(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The settings file may hold the database administrator's password: only its owner may read
    // it, whatever mode an older copy had. Set on the temporary file, so the file never exists
    // under its name with wider rights.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // The result of the write is not needed here: QSaveFile remembers a write error, and commit()
    // then returns false without replacing the old file.
    f.write((lines_.join("\n") + "\n").toUtf8());
    return f.commit();
}

} // namespace korv::os
