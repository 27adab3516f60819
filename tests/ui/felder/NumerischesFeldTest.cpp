// The numeric entry field on its own: what typing, pasting and leaving do
// under each picture mask, display fields, and the rounding and formatting
// behind them.
#include <QAction>
#include <QClipboard>
#include <QVBoxLayout>
#include <QtTest>
#include <limits>

#include "../hilfen/GuiTestfall.h"
#include "../hilfen/Tastatur.h"
#include "ui/felder/Bildmaske.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"

using vantor::RundeAufStellen;
using vantor::testhilfen::TippeIn;
using vantor::ui::Bildmaske;
using vantor::ui::FormatiereWert;
using vantor::ui::LeseWert;
using vantor::ui::PruefeEingabe;
using vantor::ui::Zahlzeichen;

namespace {

// The largest finite double, passed as both limits of the range so that it shuts out no finite
// value. In these tests only the mask decides what the field accepts.
constexpr double kOffen = std::numeric_limits<double>::max();

// A field and a second control to leave it for.
struct Testfenster {
    // Parent of both controls, so it deletes them when the struct goes out of scope. The two
    // pointers below do not own anything and must not be deleted.
    QWidget fenster;
    NumerischesFeld* feld;
    QLineEdit* anderes;

    // Showing and activating the window only asks for the focus. A test has to wait with
    // qWaitForWindowActive before it sends clicks or keys, or they may arrive while the window is
    // still inactive.
    Testfenster(QStringView maske, double startwert) {
        auto* anordnung = new QVBoxLayout(&fenster);
        feld = new NumerischesFeld(maske, -kOffen, kOffen, &fenster);
        anderes = new QLineEdit(&fenster);
        anordnung->addWidget(feld);
        anordnung->addWidget(anderes);
        feld->SetzeWert(startwert);
        fenster.show();
        fenster.activateWindow();
    }
};

}  // namespace

// Checks the numeric field at two levels. The widget tests build a fresh window each time, enter
// the field by click or keys, and mostly leave it by clicking the second control, since leaving is
// what completes and rounds the text. The others call the mask, formatting, reading and rounding
// functions directly, without a window. QtTest runs a slot once for each row of the slot with the
// same name plus "_data", so such pairs must be renamed together. The clipboard outlives a single
// test, so each test that pastes sets it first.
class NumerischesFeldTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void tippen_data();
    void tippen();
    void trennerWerdenUebersprungen();
    void zifferblockTipptDasKomma();
    void einfuegen_data();
    void einfuegen();
    void anzeigefeldWeistAenderungenAb();
    void leeresOptionalesFeldBleibtLeer_data();
    void leeresOptionalesFeldBleibtLeer();
    void strgEGehoertDemFensterWennEsSieBraucht();
    void runden_data();
    void runden();
    void formatieren_data();
    void formatieren();
    void dezimalstellenBegrenzt();
    void ganzstellenUnterNull();
    void nichtMehrAlsEinDouble();
    void ergebnismasken_data();
    void ergebnismasken();
    void bereichsfehlerNenntFeldUndBereich_data();
    void bereichsfehlerNenntFeldUndBereich();
};

// The text is compared twice, while the field still has the focus (beimTippen) and after it has
// lost it (danach). The value must be the same both times. QFETCH finds the columns by name and
// type, so both have to match in tippen().
void NumerischesFeldTest::tippen_data() {
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("beimTippen");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<double>("wert");

    const QString betrag = QStringLiteral("#,###,###,###.##");
    const QString zins = QStringLiteral("###.####");
    const QString jahr = QStringLiteral("iiii");
    // Separators appear while typing, but the missing decimals are only added on leaving.
    QTest::newRow("gruppiert beim Tippen") << betrag << "1234567"
                                           << "1.234.567"
                                           << "1.234.567,00" << 1234567.0;
    // The mask has ten whole positions. The eleventh digit, the final 1, is refused and pushes no
    // earlier digit out.
    QTest::newRow("zehn Stellen, nicht mehr") << betrag << "12345678901"
                                              << "1.234.567.890"
                                              << "1.234.567.890,00" << 1234567890.0;
    // The 5 never gets into the field, so there is nothing to round on leaving.
    QTest::newRow("zwei Dezimalen, nicht mehr") << betrag << "12,345"
                                                << "12,34"
                                                << "12,34" << 12.34;
    // Typing is judged key by key: a refused letter is dropped and the digits around it stay.
    // Pasting the like is refused as a whole, see einfuegen_data().
    QTest::newRow("Buchstaben abgewiesen") << betrag << "1a2b3"
                                           << "123"
                                           << "123,00" << 123.0;
    // A '.' is the point where no thousands separator can stand, as on the
    // command line; three digits behind it make it a separator after all.
    QTest::newRow("Punkt wie auf der Kommandozeile") << betrag << "1.5"
                                                     << "1,5"
                                                     << "1,50" << 1.5;
    QTest::newRow("Punkt hinter Tausendern") << betrag << "1234.56"
                                             << "1.234,56"
                                             << "1.234,56" << 1234.56;
    // After "1.00" the point could still be a decimal one; the third zero settles it as a
    // separator, giving 1000 and not 1. Typed with a comma, a third decimal is refused instead, as
    // in the 12,345 row.
    QTest::newRow("Punkt an richtiger Stelle") << betrag << "1.000"
                                               << "1.000"
                                               << "1.000,00" << 1000.0;
    QTest::newRow("Punkte als Tausender") << betrag << "1.234.567"
                                          << "1.234.567"
                                          << "1.234.567,00" << 1234567.0;
    // A point that has become a separator must leave room for a real decimal comma later on.
    QTest::newRow("Punkt und Komma") << betrag << "100.000,5"
                                     << "100.000,5"
                                     << "100.000,50" << 100000.5;
    // Only the second comma is dropped. The 3 after it still counts as the second decimal.
    QTest::newRow("zweites Komma abgewiesen") << betrag << "1,2,3"
                                              << "1,23"
                                              << "1,23" << 1.23;
    QTest::newRow("Minus vorn") << betrag << "-5"
                                << "-5"
                                << "-5,00" << -5.0;
    QTest::newRow("Minus hinten abgewiesen") << betrag << "5-"
                                             << "5"
                                             << "5,00" << 5.0;
    // The missing zero before the comma is tolerated while typing, already reads as 0.5, and is
    // filled in on leaving.
    QTest::newRow("nur Dezimalen") << betrag << ",5"
                                   << ",5"
                                   << "0,50" << 0.5;
    // An empty field reads as 0 at once and shows it after leaving. This holds for a field that
    // may not be empty; leeresOptionalesFeldBleibtLeer() covers the other kind.
    QTest::newRow("leer ist null") << betrag << ""
                                   << ""
                                   << "0,00" << 0.0;
    // Digits beyond the third are refused, not moved behind a comma: 12345 gives 123, not 123,45.
    QTest::newRow("Zins drei Stellen") << zins << "12345"
                                       << "123"
                                       << "123,0000" << 123.0;
    QTest::newRow("Zins vier Dezimalen") << zins << "5,12345"
                                         << "5,1234"
                                         << "5,1234" << 5.1234;
    QTest::newRow("Zins: Punkt wie auf der Kommandozeile") << zins << "3.4"
                                                           << "3,4"
                                                           << "3,4000" << 3.4;
    QTest::newRow("Zins: zweiter Punkt abgewiesen") << zins << "3.4.5"
                                                    << "3,45"
                                                    << "3,4500" << 3.45;
    // A mask without decimals drops the comma, so the digits on both sides run together. The year
    // also gets no separator, where the amount mask would show 2.008.
    QTest::newRow("Jahr ohne Komma") << jahr << "20,08"
                                     << "2008"
                                     << "2008" << 2008.0;
    QTest::newRow("Jahr vier Stellen") << jahr << "123456"
                                       << "1234"
                                       << "1234" << 1234.0;
    QTest::newRow("Jahr negativ") << jahr << "-12"
                                  << "-12"
                                  << "-12" << -12.0;
}

void NumerischesFeldTest::tippen() {
    QFETCH(QString, maske);
    QFETCH(QString, getippt);
    QFETCH(QString, beimTippen);
    QFETCH(QString, danach);
    QFETCH(double, wert);
    // 77 is the expected value of no row, so a field that ignored the typing could not pass, not
    // even in the row that types nothing.
    Testfenster t(maske, 77.0);
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));

    TippeIn(t.feld, getippt);
    QCOMPARE(t.feld->text(), beimTippen);
    QCOMPARE(t.feld->Wert(), wert);

    // Clicking the other control takes the focus away, and that completes the text. The value was
    // compared before this click as well, so it may not depend on leaving.
    QTest::mouseClick(t.anderes, Qt::LeftButton);
    QCOMPARE(t.feld->text(), danach);
    QCOMPARE(t.feld->Wert(), wert);
}

void NumerischesFeldTest::trennerWerdenUebersprungen() {
    Testfenster t(u"#,###,###,###.##", 1234567.0);
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QTest::mouseClick(t.feld, Qt::LeftButton);
    QCOMPARE(t.feld->text(), QStringLiteral("1.234.567,00"));

    // Backspace right behind a separator takes the digit before it.
    t.feld->setCursorPosition(6);  // 1.234.|567,00
    // The character before the caret is the separator, which would come straight back if it alone
    // were removed. The 4 goes instead, and 123567 is grouped anew.
    QTest::keyClick(t.feld, Qt::Key_Backspace);
    QCOMPARE(t.feld->text(), QStringLiteral("123.567,00"));
    // Delete right before one takes the digit after it; the caret stays
    // behind the same digits, though the separators move.
    t.feld->setCursorPosition(3);  // 123|.567,00
    // The same in the other direction: the separator is passed over and the 5 goes, leaving 12367.
    QTest::keyClick(t.feld, Qt::Key_Delete);
    QCOMPARE(t.feld->text(), QStringLiteral("12.367,00"));
    // Shows where the caret ended up. Behind the digits 123 the 9 gives 123967; had it stayed at
    // index 3 of "12.367,00", the result would be 129.367,00.
    QTest::keyClicks(t.feld, QStringLiteral("9"));
    QCOMPARE(t.feld->text(), QStringLiteral("123.967,00"));
}

void NumerischesFeldTest::zifferblockTipptDasKomma() {
    // Whether the layout's keypad sends '.' or ',', it types the point.
    for (const auto& [taste, text] : {std::pair{Qt::Key_Period, QStringLiteral(".")},
                                      std::pair{Qt::Key_Comma, QStringLiteral(",")}}) {
        // A new window for each key, so that the second pass does not start from the text of the
        // first.
        Testfenster t(u"#,###,###,###.##", 0.0);
        QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
        QTest::mouseClick(t.feld, Qt::LeftButton);
        t.feld->clear();
        QTest::keyClicks(t.feld, QStringLiteral("12"));
        // The event is built by hand so that key, text and keypad modifier are all fixed. The
        // modifier is what tells a keypad point from one typed on the main keys.
        QTest::sendKeyEvent(QTest::Click, t.feld, taste, text, Qt::KeypadModifier);
        QTest::keyClicks(t.feld, QStringLiteral("5"));
        QCOMPARE(t.feld->text(), QStringLiteral("12,5"));
        QCOMPARE(t.feld->Wert(), 12.5);
    }
}

// Rows that expect 7.777,00 are refused pastes, since that is the start value einfuegen() puts in.
// The field is not left after pasting, so accepted text gets its separators but no added decimals.
void NumerischesFeldTest::einfuegen_data() {
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<QString>("danach");
    QTest::newRow("eigenes Format") << "100.000,50"
                                    << "100.000,50";
    // Surrounding blanks are ignored, though a letter within the text makes the whole paste fail.
    QTest::newRow("Leerzeichen rundherum") << " 2500 "
                                           << "2.500";
    QTest::newRow("Text") << "12x"
                          << "7.777,00";
    // In German notation the comma comes first as the decimal sign and a point follows it. The
    // text is refused, not cut down to 1,23.
    QTest::newRow("englische Schreibweise") << "1,234.50"
                                            << "7.777,00";
    // Eleven digits are refused outright. Typed one by one, the first ten would have stayed.
    QTest::newRow("zu viele Stellen") << "12345678901"
                                      << "7.777,00";
}

void NumerischesFeldTest::einfuegen() {
    QFETCH(QString, ablage);
    QFETCH(QString, danach);
    Testfenster t(u"#,###,###,###.##", 7777.0);
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QTest::mouseClick(t.feld, Qt::LeftButton);
    // With everything selected, an accepted paste replaces the old value, while a refused one must
    // leave the selected text as it was.
    QTest::keyClick(t.feld, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(ablage);
    QTest::keyClick(t.feld, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(t.feld->text(), danach);
}

void NumerischesFeldTest::anzeigefeldWeistAenderungenAb() {
    Testfenster t(u"#,###,###,###.##", 28768.4);
    t.feld->SetzeNurLesen(true);
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QTest::mouseClick(t.feld, Qt::LeftButton);
    QTest::keyClicks(t.feld, QStringLiteral("12"));
    QTest::keyClick(t.feld, Qt::Key_Backspace);
    QTest::keyClick(t.feld, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    // Selecting all first makes the paste and the cut as destructive as they can be: each would
    // otherwise replace or empty the whole text.
    QTest::keyClick(t.feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(t.feld, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(t.feld, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(t.feld->text(), QStringLiteral("28.768,40"));

    // Selecting and copying still work.
    QTest::keyClick(t.feld, Qt::Key_Home);
    QTest::keyClick(t.feld, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(t.feld->selectedText(), QStringLiteral("28.768,40"));
    // The test itself put "5" on the clipboard above, so finding the formatted amount there shows
    // that it came from the field.
    QTest::keyClick(t.feld, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("28.768,40"));
}

// Two ways to an empty field, by setting an empty text and by Leere(). Both must behave alike
// afterwards.
void NumerischesFeldTest::leeresOptionalesFeldBleibtLeer_data() {
    QTest::addColumn<bool>("mitLeere");
    QTest::newRow("Text gelöscht") << false;
    QTest::newRow("geleert") << true;
}

// An optional field that is entered and left without typing, or whose
// language changes, stays "not used" instead of turning into its old value.
void NumerischesFeldTest::leeresOptionalesFeldBleibtLeer() {
    QFETCH(bool, mitLeere);
    // The 5 is the old value that must not come back when the field is left or its language
    // changes.
    Testfenster t(u"##", 5.0);
    t.feld->SetzeLeerErlaubt(true);
    if (mitLeere) {
        t.feld->Leere();
    } else {
        t.feld->setText(QString());
    }
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));

    // Entering and leaving without a key pressed runs the step that turns an ordinary empty field
    // into 0,00.
    QTest::mouseClick(t.feld, Qt::LeftButton);
    QTest::mouseClick(t.anderes, Qt::LeftButton);
    QVERIFY(t.feld->IstLeer());
    // A new language makes the field write its number with other signs. With no number in it,
    // there must be nothing to write.
    t.feld->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(t.feld->IstLeer());
    QVERIFY(t.feld->WertImBereich());

    // Being empty is not final: a typed value is taken and kept as usual.
    TippeIn(t.feld, QStringLiteral("7"));
    QTest::mouseClick(t.anderes, Qt::LeftButton);
    QCOMPARE(t.feld->text(), QStringLiteral("7"));
}

// Where Ctrl+E is "end of line" (X11's keys), the window's command on it
// comes first; without one the field still ends the line.
void NumerischesFeldTest::strgEGehoertDemFensterWennEsSieBraucht() {
    const QKeySequence strgE(Qt::CTRL | Qt::Key_E);
    // The key only has two meanings where the platform binds it to "end of line". Elsewhere there
    // is no conflict to test.
    if (!QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(strgE)) {
        QSKIP("Ctrl+E ends no line on this platform");
    }
    Testfenster t(u"#,###,###,###.##", 1234567.0);
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QTest::mouseClick(t.feld, Qt::LeftButton);
    t.feld->setCursorPosition(0);
    // First without any command in the window: the field handles the key itself and the caret goes
    // to the end.
    QTest::keySequence(t.feld, strgE);
    QCOMPARE(t.feld->cursorPosition(), t.feld->text().size());

    int befohlen = 0;
    auto* befehl = new QAction(&t.fenster);
    befehl->setShortcut(strgE);
    // Being the action's parent only settles ownership. The shortcut takes effect once the action
    // is added to a widget of the active window.
    t.fenster.addAction(befehl);
    connect(befehl, &QAction::triggered, [&befohlen] { ++befohlen; });
    // The caret goes back to the start so that the last comparison can tell whether the field
    // acted on the key as well. The command must run once and the caret must stay at 0.
    t.feld->setCursorPosition(0);
    QTest::keySequence(t.feld, strgE);
    QCOMPARE(befohlen, 1);
    QCOMPARE(t.feld->cursorPosition(), 0);
}

void NumerischesFeldTest::runden_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<double>("gerundet");
    // 0.125 is exact in binary, so this is a true tie. Ties go away from zero, hence -0.13 and not
    // -0.12 in the next row.
    QTest::newRow("halb auf") << 0.125 << 2 << 0.13;
    QTest::newRow("halb ab, negativ") << -0.125 << 2 << -0.13;
    QTest::newRow("knapp unter halb") << 1.005 << 2 << 1.0;  // stored as 1.00499…
    QTest::newRow("ganzzahlig") << 2.5 << 0 << 3.0;
    QTest::newRow("sechs Stellen") << 5.8333333333 << 6 << 5.833333;
    QTest::newRow("Übertrag") << 9999.995 << 2 << 10000.0;  // stored as 9999.99500000000016…
    // A value that already has two decimals must come back unchanged, even with twelve significant
    // digits.
    QTest::newRow("schon rund") << 9999999999.99 << 2 << 9999999999.99;
}

void NumerischesFeldTest::runden() {
    QFETCH(double, wert);
    QFETCH(int, stellen);
    QFETCH(double, gerundet);
    // QCOMPARE allows doubles a tiny relative difference, about one part in 10^12, so the expected
    // values need not match to the last bit.
    QCOMPARE(RundeAufStellen(wert, stellen), gerundet);

    // Leaving a field rounds its value the same way.
    const QString maske =
        stellen == 0 ? QStringLiteral("iiii") : QStringLiteral("#######.") + QString(stellen, u'#');
    // The mask gets as many decimals as the row rounds to, so 2 gives "#######.##". Its seven
    // whole positions do not limit a value set by the program: 9999999999.99 has ten and must
    // survive.
    Testfenster t(maske, wert);
    QVERIFY(QTest::qWaitForWindowActive(&t.fenster));
    QTest::mouseClick(t.feld, Qt::LeftButton);
    QTest::mouseClick(t.anderes, Qt::LeftButton);
    QCOMPARE(t.feld->Wert(), gerundet);
}

void NumerischesFeldTest::formatieren_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QString>("text");
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QString betrag = QStringLiteral("#,###,###,###.##");
    const QString anteil = QStringLiteral("####.######");
    QTest::newRow("Saldo") << 98225.42 << betrag << de << "98.225,42";
    QTest::newRow("Höchstbetrag") << 9999999999.99 << betrag << de << "9.999.999.999,99";
    QTest::newRow("negativ") << -1234.5 << betrag << de << "-1.234,50";
    // Rounded to two decimals nothing is left of -0.001, so the minus sign must go too.
    QTest::newRow("negative Null") << -0.001 << betrag << de << "0,00";
    QTest::newRow("englisch") << 1234.5 << betrag << en << "1,234.50";
    // The digits after the sixth decimal are 69…, so 5,094533 is rounded up to 5,094534.
    QTest::newRow("Effektivzins") << 5.09453369140625 << anteil << de << "5,094534";
    // Five whole digits under a mask for four are shown in full, since cutting one off would show
    // a different number. With no commas in the mask there are no separators either.
    QTest::newRow("breiter als die Maske") << 10000.0 << anteil << de << "10000,000000";
    QTest::newRow("Jahr") << 2008.0 << "iiii" << de << "2008";
}

void NumerischesFeldTest::formatieren() {
    QFETCH(double, wert);
    QFETCH(QString, maske);
    QFETCH(QLocale, region);
    QFETCH(QString, text);
    QCOMPARE(FormatiereWert(wert, Bildmaske::Aus(maske), Zahlzeichen::Aus(region)), text);
}

// A mask with more decimals than a double has shows every exact digit and no
// more; fewer decimals than none are none.
void NumerischesFeldTest::dezimalstellenBegrenzt() {
    const Zahlzeichen deutsch = Zahlzeichen::Aus(QLocale(QLocale::German, QLocale::Germany));
    // This is 2^-1074, whose exact decimal form has 1074 places. No double needs more, which is
    // where the limit checked below comes from.
    const double kleinste = std::numeric_limits<double>::denorm_min();  // 4.94…e-324
    const Bildmaske lang = Bildmaske::Aus(QStringLiteral("#.") + QString(5000, u'#'));
    QCOMPARE(lang.dezimalstellen, 1074);
    const QString text = FormatiereWert(kleinste, lang, deutsch);
    // The two extra characters are the "0" and the comma.
    QCOMPARE(text.size(), 2 + 1074);
    // At 4.94…e-324 the first digit other than zero is the 324th decimal, so 323 zeros come before
    // it.
    QVERIFY(text.startsWith(QStringLiteral("0,") + QString(323, u'0') + QStringLiteral("4940656")));
    QVERIFY(text.endsWith(QStringLiteral("625")));
    QCOMPARE(LeseWert(text, deutsch), kleinste);
    QCOMPARE(FormatiereWert(0.5, lang, deutsch), QStringLiteral("0,5") + QString(1073, u'0'));
    // Beyond the limit rounding has nothing to change, and even the largest int must give the
    // value back as it was.
    for (const int stellen : {1075, 5000, std::numeric_limits<int>::max()}) {
        QCOMPARE(RundeAufStellen(kleinste, stellen), kleinste);
        QCOMPARE(RundeAufStellen(0.1, stellen), 0.1);
    }

    // Negative places count as 0. They do not round to tens or hundreds: with -1, -1234.5 becomes
    // -1235, not -1230.
    for (const int stellen : {-1, -3, std::numeric_limits<int>::min()}) {
        QCOMPARE(RundeAufStellen(2.5, stellen), 3.0);
        QCOMPARE(RundeAufStellen(-1234.5, stellen), -1235.0);
        // Filled in directly because a mask text cannot spell a negative count. The three entries
        // are whole positions, decimals and grouping.
        const Bildmaske ohne{10, stellen, true};
        QCOMPARE(FormatiereWert(1234.5, ohne, deutsch), QStringLiteral("1.235"));
    }
}

// As with the decimals, fewer whole digits than none are none, not a mask
// without a limit.
void NumerischesFeldTest::ganzstellenUnterNull() {
    const Zahlzeichen deutsch = Zahlzeichen::Aus(QLocale(QLocale::German, QLocale::Germany));
    for (const int stellen : {-1, std::numeric_limits<int>::min()}) {
        const Bildmaske ohne{stellen, 2, false};
        // With no whole position even one digit before the comma is too many, so "12" and "1,5"
        // both fail while ",5" passes.
        QVERIFY(!PruefeEingabe(QStringLiteral("12"), 2, 0, 2, ohne, deutsch));
        QVERIFY(!PruefeEingabe(QStringLiteral("1,5"), 3, 0, 3, ohne, deutsch));
        const auto bruch = PruefeEingabe(QStringLiteral(",5"), 2, 0, 2, ohne, deutsch);
        QVERIFY(bruch);
        // The accepted text comes back without a zero before the comma.
        QCOMPARE(bruch->text, QStringLiteral(",5"));
    }
}

// A mask may have more whole positions than the largest double has digits;
// the field refuses what lies beyond it instead of reading it as 0.
void NumerischesFeldTest::nichtMehrAlsEinDouble() {
    const Zahlzeichen deutsch = Zahlzeichen::Aus(QLocale(QLocale::German, QLocale::Germany));
    // 400 whole positions, against the 309 digits of the largest double. The mask alone would let
    // through numbers that no double can hold.
    const Bildmaske breit = Bildmaske::Aus(QString(400, u'#') + QStringLiteral(".##"));
    const double groesste = std::numeric_limits<double>::max();
    const QString text = FormatiereWert(groesste, breit, deutsch);  // 309 digits
    const int ende = static_cast<int>(text.size());
    const auto angenommen = PruefeEingabe(text, ende, 0, ende, breit, deutsch);
    QVERIFY(angenommen);
    QCOMPARE(LeseWert(angenommen->text, deutsch), groesste);
    // A further 9 in front makes 310 whole digits, which still fit the mask but not a double.
    QVERIFY(!PruefeEingabe(u'9' + text, 1, 0, 1, breit, deutsch));
    // The text ends in ",00", so ende - 3 is the place of the comma and the 9 goes in as the last
    // whole digit. The numbers in the next call describe just that one new character: it starts at
    // ende - 3 and ends at ende - 2.
    const QString angehaengt = text.left(ende - 3) + u'9' + text.mid(ende - 3);
    QVERIFY(!PruefeEingabe(angehaengt, ende - 2, ende - 3, ende - 2, breit, deutsch));
    // Decimals that the nearest double rounds away are still that double.
    const auto gerundet = PruefeEingabe(text.left(ende - 2) + QStringLiteral("99"), ende, ende - 2,
                                        ende, breit, deutsch);
    QVERIFY(gerundet);
    QCOMPARE(LeseWert(gerundet->text, deutsch), groesste);

    const QString nullen(308, u'0');
    const auto grenze = PruefeEingabe(u'1' + nullen, 309, 0, 309, breit, deutsch);
    QVERIFY(grenze);
    QCOMPARE(LeseWert(grenze->text, deutsch), 1e308);
    // 2e308 has as many digits as the accepted 1e308 but exceeds the maximum of about 1.8e308. The
    // size of the number decides, not the count of its digits.
    QVERIFY(!PruefeEingabe(u'2' + nullen, 309, 0, 309, breit, deutsch));
    // The limit holds below zero too. The 311 covers the sign and 310 digits.
    QVERIFY(!PruefeEingabe(u'-' + QString(310, u'9'), 311, 0, 311, breit, deutsch));
    // Leading zeros are no digits of the value.
    const auto fuehrend = PruefeEingabe(QString(399, u'0') + u'1', 400, 0, 400, breit, deutsch);
    // 399 zeros and a 1 fill all 400 positions, yet the value is just 1. Counting characters
    // against the 309 digits would wrongly refuse it.
    QVERIFY(fuehrend);
    QCOMPARE(LeseWert(fuehrend->text, deutsch), 1.0);
}

void NumerischesFeldTest::ergebnismasken_data() {
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("maske");
    // Names each row after the result's own key, so a failure shows which result it was. The enum
    // travels as an int and is cast back in ergebnismasken().
    const auto fall = [](vantor::Ergebnis ergebnis, const char* maske) {
        QTest::newRow(vantor::Angaben(ergebnis).schluessel.data())
            << static_cast<int>(ergebnis) << QString::fromLatin1(maske);
    };
    // The info box's figures as they have always been shown.
    fall(vantor::Ergebnis::Effektivzins, "####.######");
    fall(vantor::Ergebnis::AnfangstilgungPromille, "####.######");
    fall(vantor::Ergebnis::Anfangstilgung, "#,###,###,###.##");
    fall(vantor::Ergebnis::Rueckzahlungssumme, "#,###,###,###.##");
    fall(vantor::Ergebnis::Zinssumme, "#,###,###,###.##");
    fall(vantor::Ergebnis::Dauer, "");
    // The financing panel's: wider sums, a signed amount, a count.
    fall(vantor::Ergebnis::RestschuldNachZinsbindung, "#,###,###,###,###.##");
    fall(vantor::Ergebnis::TilgungInZinsbindung, "#,###,###,###,###.##");
    fall(vantor::Ergebnis::RatenInZinsbindung, "####");
    fall(vantor::Ergebnis::EffektivzinsPAngV, "#,###,###,###.##");
    // One whole position more than the sums above, 14 instead of 13.
    fall(vantor::Ergebnis::GesamtbetragPAngV, "##,###,###,###,###.##");
    fall(vantor::Ergebnis::Schuldenfrei, "");
}

void NumerischesFeldTest::ergebnismasken() {
    QFETCH(int, ergebnis);
    QFETCH(QString, maske);
    QCOMPARE(vantor::ui::Ergebnismaske(static_cast<vantor::Ergebnis>(ergebnis)), maske);
}

void NumerischesFeldTest::bereichsfehlerNenntFeldUndBereich_data() {
    QTest::addColumn<int>("feld");  // -1: none given
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<QString>("name");  // the accessible name
    QTest::addColumn<QString>("meldung");
    // With an empty label the message takes the field's own one, and the text after the semicolon
    // describes what that field admits.
    QTest::newRow("Feld der Tabelle")
        << static_cast<int>(vantor::Feld::Zinsbindung) << QString() << QString()
        << "„Zinsbindung [Jahre]“ liegt außerhalb des erlaubten Bereichs; das Feld erwartet eine "
           "ganze Zahl von Jahren von 1 bis 99.";
    // The lower bound itself is excluded here, and the wording has to say so: "über 0", not "von
    // 0".
    QTest::newRow("Prozentsatz über 0")
        << static_cast<int>(vantor::Feld::Tilgungssatz) << QString() << QString()
        << "„Tilgungssatz [%]“ liegt außerhalb des erlaubten Bereichs; das Feld erwartet einen "
           "Prozentsatz über 0 bis 100 mit höchstens 4 Nachkommastellen.";
    // A label given by the caller replaces only the quoted name. The description of the admitted
    // values stays that of the field.
    QTest::newRow("eigene Bezeichnung")
        << static_cast<int>(vantor::Feld::Anschlusszins) << "Anschlusszins für alle [%]"
        << QString()
        << "„Anschlusszins für alle [%]“ liegt außerhalb des erlaubten Bereichs; das Feld "
           "erwartet einen Zinssatz von 0 bis 999,9999 mit höchstens 4 Nachkommastellen.";
    // Without a field the message quotes the accessible name and gives the limits passed to the
    // constructor, written with the mask's two decimals.
    QTest::newRow("ohne Feld, mit Namen")
        << -1 << QString() << "Menge"
        << "„Menge“ liegt außerhalb des erlaubten Bereichs von 1,00 bis 10,00.";
    QTest::newRow("ohne Feld und Namen")
        << -1 << QString() << QString()
        << "Der Wert liegt außerhalb des erlaubten Bereichs von 1,00 bis 10,00.";
}

// The range error names the field and what it admits, in German; the box
// shows it when the focus would leave.
void NumerischesFeldTest::bereichsfehlerNenntFeldUndBereich() {
    QFETCH(int, feld);
    QFETCH(QString, bezeichnung);
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    QWidget fenster;
    auto* anordnung = new QVBoxLayout(&fenster);
    auto* eingabe = new NumerischesFeld(u"##.##", 1.0, 10.0, &fenster);
    // Set explicitly because the expected messages contain German numbers such as 1,00, whatever
    // the language of the machine.
    eingabe->setLocale(QLocale(QLocale::German, QLocale::Germany));
    auto* anderes = new QLineEdit(&fenster);
    anordnung->addWidget(eingabe);
    anordnung->addWidget(anderes);
    if (feld >= 0) {
        eingabe->SetzeFeld(static_cast<vantor::Feld>(feld), bezeichnung);
    }
    eingabe->setAccessibleName(name);
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QCOMPARE(eingabe->Bereichsfehler(), meldung);

    eingabe->setFocus();
    // 0 lies below the constructor's lower limit of 1.0, which is what triggers the box in every
    // row. This includes the Anschlusszins row, although its message names 0 as admitted: the
    // wording comes from the field, the check from the limits.
    TippeIn(eingabe, QStringLiteral("0"));
    // Has to be set up before the click. The modal box opens while the click is being handled and
    // would hold up the test there until something closes it.
    const auto box = SchliesseNaechstesModal();
    QTest::mouseClick(anderes, Qt::LeftButton);
    // Checked first so that a box that never appeared is reported as such and not as a wrong text.
    QVERIFY(box->gesehen);
    QCOMPARE(box->text, meldung);
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(NumerischesFeldTest)
#include "NumerischesFeldTest.moc"
