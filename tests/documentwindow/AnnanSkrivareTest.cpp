// Another program writes the open file: a save asks before it writes over that change, and
// while the window is idle the changed file is read in again, at once when nothing here is
// unsaved.
#include "tests/documentwindow/Projektfixtur.h"

#include <QSaveFile>

#include <cstdio>

namespace dim::test {
namespace {

const char* const Lista = "Beteckning;Sida;Area eller inställning\nK1;ström;63\n";

class AnnanSkrivare : public ProjektTest {
protected:
    QString lista;

    void SetUp() override
    {
        ProjektTest::SetUp();
        lista = skriv("lista.csv", Lista);
        ASSERT_TRUE(styrning->oppnaFil(lista));
        valjRad(0);
    }

    int varde = 79;
    // An edit of the list here, not yet saved: the setting one more each time.
    void andraHar()
    {
        markeraAllt(m.InmatnText);
        QTest::keyClicks(hitta(m.InmatnText), QString::number(++varde));
        QApplication::processEvents();
        ASSERT_TRUE(styrning->andrad());
    }

    // The other program's ways of writing: appending to the file, and replacing it whole by
    // a new file under its name, as an editor saves.
    void lagg(const QByteArray& rad) const
    {
        QFile f(lista);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(rad);
    }
    void ersatt(const QByteArray& text) const
    {
        QSaveFile f(lista);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        ASSERT_TRUE(f.commit());
    }

    void forvantaFraga(const char* svar, QString& text)
    {
        anvandare.svara<QMessageBox>([svar, &text](QMessageBox& b) {
            text = b.text();
            for (QAbstractButton* k : b.buttons())
                if (QString(k->text()).remove(QLatin1Char('&')) == QString::fromUtf8(svar)) return k->click();
            ADD_FAILURE() << "no button " << svar << " on " << b.text().toStdString();
            b.reject();
        });
    }
};

TEST_F(AnnanSkrivare, SparaFragarInnanDetSkriverOverEnAnnansAndring)
{
    const QString fraga = QString::fromUtf8("Filen ”%1” har ändrats av ett annat program sedan den öppnades.")
                              .arg(QDir::toNativeSeparators(lista));
    for (bool ersatts : {false, true}) {
        SCOPED_TRACE(ersatts ? "replaced" : "appended to");
        andraHar();
        const QByteArray annans = las(lista) + "K9;ström;10\n";
        if (ersatts)
            ersatt(annans);
        else
            lagg("K9;ström;10\n");
        QString text;
        forvantaFraga("Avbryt", text);
        EXPECT_FALSE(styrning->Spara());
        EXPECT_EQ(text, fraga);
        EXPECT_EQ(las(lista), annans) << "the other change is kept";
        EXPECT_TRUE(styrning->andrad());

        forvantaFraga("Skriv över", text);
        EXPECT_TRUE(styrning->Spara());
        EXPECT_FALSE(las(lista).contains("K9"));
        EXPECT_TRUE(las(lista).contains(QStringLiteral("K1;ström;%1;").arg(varde).toUtf8()));
        EXPECT_FALSE(styrning->andrad());

        // Its own file now, it saves without a word.
        andraHar();
        EXPECT_TRUE(styrning->Spara());
        EXPECT_TRUE(anvandare.allaBesvarade());
    }
}

// The same bytes written again by another program are still another program's file: the
// time and identity tell it, not only the content.
TEST_F(AnnanSkrivare, SammaInnehallIEnNyFilArOcksaEnAnnansAndring)
{
    andraHar();
    ersatt(las(lista));
    QString text;
    forvantaFraga("Avbryt", text);
    EXPECT_FALSE(styrning->Spara());
    EXPECT_FALSE(text.isEmpty());
}

TEST_F(AnnanSkrivare, UtanOsparadeAndringarLasesFilenInIgenGenast)
{
    ersatt(QByteArray(Lista) + "K2;area;125\n");
    QTRY_COMPARE_WITH_TIMEOUT(rader(), 2, 3000);
    EXPECT_EQ(cell(1, "Beteckning"), "K2");
    EXPECT_FALSE(styrning->andrad());
    EXPECT_EQ(styrning->koppling().vald(), 0) << "the row in the window stays selected";
    lagg("K3;ström;16\n");
    QTRY_COMPARE_WITH_TIMEOUT(rader(), 3, 3000);
}

TEST_F(AnnanSkrivare, MedOsparadeAndringarFragarDenOmInlasning)
{
    andraHar();
    QString text;
    forvantaFraga("Behåll mina ändringar", text);
    lagg("K2;ström;10\n");
    vantaPaSvar();
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 3000);
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("Läsa in den igen?"))) << text.toStdString();
    EXPECT_EQ(rader(), 1);
    EXPECT_EQ(styrning->projekt().rad(0).fall.InmatnText, "80") << "the edit here stays";
    // Kept once, the same change is not offered again; a save still asks.
    QTest::qWait(500);
    EXPECT_TRUE(anvandare.allaBesvarade());

    text.clear();
    forvantaFraga("Läs in igen", text);
    lagg("K3;ström;16\n");
    vantaPaSvar();
    QTRY_COMPARE_WITH_TIMEOUT(rader(), 3, 3000);
    EXPECT_FALSE(styrning->andrad());
    EXPECT_EQ(styrning->projekt().rad(0).fall.InmatnText, "63");
}

}  // namespace
}  // namespace dim::test
