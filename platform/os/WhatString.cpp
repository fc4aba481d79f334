#include "platform/os/WhatString.h"

#include <QByteArrayView>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace korv::os {

bool handleVersionArgument(int argc, char** argv, const char* program)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", program, KORV_VERSION);
            return true;
        }
    }
    return false;
}

namespace {

constexpr qsizetype kMaxNameLength = 64;

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.';
}

// Parses "<name> <a.b.c.d>" at p; the version on success, else empty.
QString parseAt(const char* p, const char* end, const QByteArray& wanted)
{
    const char* nameStart = p;
    while (p < end && isNameChar(*p) && p - nameStart <= kMaxNameLength)
        ++p;
    const qsizetype nameLength = p - nameStart;
    if (nameLength == 0 || nameLength > kMaxNameLength || p >= end || *p != ' ')
        return {};
    if (!wanted.isEmpty() && QByteArrayView(nameStart, nameLength) != QByteArrayView(wanted))
        return {};
    ++p;
    QStringList parts;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (p >= end || *p != '.')
                return {};
            ++p;
        }
        quint32 value = 0;
        int digits = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            value = value * 10 + quint32(*p - '0');
            if (++digits > 5 || value > 65535)
                return {};
            ++p;
        }
        if (digits == 0)
            return {};
        parts << QString::number(value);
    }
    // The version must end here: a fifth part or trailing digits make it something else.
    if (p < end && ((*p >= '0' && *p <= '9') || *p == '.'))
        return {};
    return parts.join(u'.');
}

} // namespace

QString findWhatStringVersion(const char* data, qsizetype size, const QString& program)
{
    static constexpr char marker[] = { '@', '(', '#', ')' };
    const QByteArray wanted = program.toUtf8();
    // The C library's search: a program file is tens of megabytes, and a search byte by byte
    // made reading a version take a noticeable part of a second.
    const char* from = data;
    const char* const end = data + size;
    while (from < end) {
        const auto* at = static_cast<const char*>(::memmem(from, size_t(end - from), marker, sizeof marker));
        if (!at)
            return {};
        const QString version = parseAt(at + sizeof marker, end, wanted);
        if (!version.isEmpty())
            return version;
        from = at + 1;
    }
    return {};
}

QString readWhatStringVersion(const QString& path, const QString& program)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size <= 0)
        return {};
    if (const uchar* mapped = file.map(0, size))
        return findWhatStringVersion(reinterpret_cast<const char*>(mapped), size, program);
    const QByteArray bytes = file.readAll();
    return findWhatStringVersion(bytes.constData(), bytes.size(), program);
}

} // namespace korv::os
