// The base of the calculator window tests: the master-data windows announced to the dispatcher,
// each window opened through it, message boxes told apart from the file dialogs, old-generation
// files written into a folder of the test.
#pragma once

#include "shell/tests/fenster_fixture.h"
#include "controls/FensterRegister.h"

#include "masterdata/Kettenlaenge.h"
#include "masterdata/StammdatenFenster.h"
#include "masterdata/Tachomasszahl.h"
#include "shell/ProgFuncAusfuehren.h"

#include <QFile>
#include <QTemporaryDir>

namespace korv::test {

class RechnerTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        StammdatenFensterAnmelden();
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override
    {
        // The two calculators are plain windows, not data windows.
        delete FensterRegister::Offen<TF_Tachomasszahl>();
        delete FensterRegister::Offen<TF_Kettenlaenge>();
        for (const TProgFuncZeile& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        DatenfensterTest::TearDown();
    }

    // Opens the topic of the chapter "Werkstatt" as the cockpit does; the window of that name.
    template <typename T>
    static T* UeberVerteilerOeffnen(const QString& Thema, const QString& Fenstername)
    {
        EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Werkstatt"), Thema, nullptr, false, false));
        QApplication::processEvents();
        T* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Fenstername && w->isVisible())
                f = qobject_cast<T*>(w);
        EXPECT_NE(f, nullptr) << Fenstername.toStdString();
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        }
        return f;
    }

    // The texts of the message boxes shown, without the file dialogs' titles.
    QStringList Hinweise() const
    {
        QStringList t;
        for (const auto& q : dialoge->asked())
            if (q.kind != ui::DialogKind::OpenFile)
                t << q.text;
        return t;
    }

    QString Datei(const QString& Name, const QByteArray& Inhalt)
    {
        const QString Pfad = ordner.filePath(Name);
        QFile f(Pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Inhalt);
        return Pfad;
    }

    QTemporaryDir ordner;
};

// A text in Windows-1252, as the previous program generation wrote its files.
inline QByteArray AlsCp1252(const QString& Text)
{
    QByteArray b;
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case u'ä': b.append('\xE4'); break;
        case u'ö': b.append('\xF6'); break;
        case u'ü': b.append('\xFC'); break;
        case u'Ä': b.append('\xC4'); break;
        case u'ß': b.append('\xDF'); break;
        default: b.append(char(c.unicode()));
        }
    }
    return b;
}

} // namespace korv::test
