#include "ui/felder/NumerischesFeld.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "ui/felder/Feldmaske.h"
#include "ui/felder/MaskenPruefer.h"

namespace {

bool VerlaesstFenster(Qt::FocusReason grund) {
    // The window lost the focus to another window or to a menu; the field
    // itself keeps it and is not being left.
    return grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
}

bool AendertText(const QKeyEvent* event) {
    static constexpr QKeySequence::StandardKey kAendernd[] = {
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
    };
    for (const auto taste : kAendernd) {
        if (event->matches(taste)) {
            return true;
        }
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        return true;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint() &&
           (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

NumerischesFeld::NumerischesFeld(QStringView maske, double untergrenze, double obergrenze,
                                 QWidget* parent)
    : QLineEdit(parent),
      maske_(vantor::ui::Bildmaske::Aus(maske)),
      untergrenze_(untergrenze),
      obergrenze_(obergrenze) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { letzterText_ = text; });
    connect(this, &QLineEdit::textEdited, this, [this] { getippt_ = true; });
    setValidator(new MaskenPruefer(this, maske_, letzterText_));
    Anzeigen();
}

vantor::ui::Zahlzeichen NumerischesFeld::Zeichen() const {
    return vantor::ui::Zahlzeichen::Aus(locale());
}

double NumerischesFeld::Wert() const {
    if (getippt_) {
        return vantor::RundeAufStellen(vantor::ui::LeseWert(text(), Zeichen()),
                                       maske_.dezimalstellen);
    }
    return wert_;
}

int NumerischesFeld::GanzzahlWert() const {
    const double wert =
        std::clamp(Wert(), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(wert);
}

void NumerischesFeld::SetzeWert(double wert) {
    wert_ = wert;
    getippt_ = false;
    Anzeigen();
}

void NumerischesFeld::SetzeText(const QString& text) {
    SetzeWert(
        vantor::RundeAufStellen(vantor::ui::LeseWert(text, Zeichen()), maske_.dezimalstellen));
}

void NumerischesFeld::Leere() {
    wert_ = 0.0;
    getippt_ = false;
    setText(QString());
}

void NumerischesFeld::SetzeNurLesen(bool nurLesen) {
    setReadOnly(nurLesen);
}

void NumerischesFeld::SetzeNullAlsLeer(bool leer) {
    nullAlsLeer_ = leer;
    Anzeigen();
}

bool NumerischesFeld::WertImBereich() const {
    if (leerErlaubt_ && IstLeer()) {
        return true;
    }
    const double wert = Wert();
    return wert >= untergrenze_ && wert <= obergrenze_;
}

void NumerischesFeld::Anzeigen() {
    const bool leer = nullAlsLeer_ && wert_ == 0.0 && !inBearbeitung_;
    setText(leer ? QString() : vantor::ui::FormatiereWert(wert_, maske_, Zeichen()));
}

bool NumerischesFeld::event(QEvent* event) {
    // Where the platform makes Ctrl+E "end of line", as Emacs does, a command
    // the window has on that key comes first; End still ends the line, and
    // without such a command Ctrl+E does too.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->matches(QKeySequence::MoveToEndOfLine) && taste->key() != Qt::Key_End) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumerischesFeld::focusInEvent(QFocusEvent* event) {
    if (!inBearbeitung_) {
        inBearbeitung_ = true;
        // Clicks elsewhere in the window are checked before they move the focus.
        qApp->installEventFilter(this);
        if (nullAlsLeer_ && !getippt_) {
            Anzeigen();
        }
    }
    QLineEdit::focusInEvent(event);
}

void NumerischesFeld::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Once the field was left, its point is the point.
    vorlaeufigerPunkt_ = false;
    if (inBearbeitung_ && !VerlaesstFenster(event->reason())) {
        BeendeBearbeitung();
    }
}

void NumerischesFeld::BeendeBearbeitung() {
    inBearbeitung_ = false;
    qApp->removeEventFilter(this);
    // An optional field left empty stays unused rather than turn into 0.
    if (leerErlaubt_ && IstLeer()) {
        Leere();
        return;
    }
    if (!isReadOnly()) {
        wert_ = vantor::RundeAufStellen(Wert(), maske_.dezimalstellen);
    }
    getippt_ = false;
    Anzeigen();
}

bool NumerischesFeld::TippeVorlaeufigenPunkt(const QKeyEvent& event) {
    const vantor::ui::Zahlzeichen zeichen = Zeichen();
    const QString bisher = text();
    const bool ziffer = event.text().size() == 1 && event.text().front().isDigit();
    const bool amEnde = !hasSelectedText() && cursorPosition() == bisher.size();
    if (!amEnde || event.modifiers() != Qt::NoModifier || zeichen.dezimal.isEmpty()) {
        vorlaeufigerPunkt_ = false;
        return false;
    }
    // Typed at the end of the whole digits, a '.' that the mask refuses as a
    // thousands separator is taken as the point, as the command line reads
    // "1234.5".
    if (event.text() == QStringLiteral(".") && zeichen.tausender == event.text() &&
        maske_.gruppiert && maske_.dezimalstellen == 2 && !bisher.isEmpty() &&
        bisher.back().isDigit() && !bisher.contains(zeichen.dezimal) &&
        !WirdAngenommen(bisher + event.text())) {
        insert(zeichen.dezimal);
        vorlaeufigerPunkt_ = text() != bisher;
        return true;
    }
    if (!ziffer) {
        vorlaeufigerPunkt_ = false;
        return false;
    }
    // A third digit behind that point shows it separated thousands after all,
    // as in "100.000": the digits become whole ones again.
    const qsizetype punkt = bisher.lastIndexOf(zeichen.dezimal);
    if (!vorlaeufigerPunkt_ || punkt < 0 ||
        bisher.size() - punkt - zeichen.dezimal.size() != maske_.dezimalstellen) {
        return false;
    }
    QString ganz = bisher.left(punkt) + bisher.mid(punkt + zeichen.dezimal.size()) + event.text();
    ganz.remove(zeichen.tausender);
    vorlaeufigerPunkt_ = false;
    if (!WirdAngenommen(ganz, true)) {
        return false;
    }
    selectAll();
    insert(ganz);
    return true;
}

bool NumerischesFeld::WirdAngenommen(const QString& ganzerText, bool alsGetippt) const {
    const int ende = static_cast<int>(ganzerText.size());
    return vantor::ui::PruefeEingabe(ganzerText, ende, alsGetippt ? 0 : ende - 1, ende, maske_,
                                     Zeichen())
        .has_value();
}

void NumerischesFeld::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        if (AendertText(event)) {
            QApplication::beep();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The keypad's decimal key sends '.' or ',' as the keyboard layout has it;
    // in a German field '.' would be a thousands separator, so it types the
    // point the field shows, whatever the layout.
    if (event->modifiers().testFlag(Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
        insert(Zeichen().dezimal);
        event->accept();
        return;
    }
    if (TippeVorlaeufigenPunkt(*event)) {
        event->accept();
        return;
    }
    // Thousands separators are the field's own: Backspace and Delete step
    // over one to reach the digit behind it.
    const QString tausender = Zeichen().tausender;
    if (!hasSelectedText() && !tausender.isEmpty() && event->modifiers() == Qt::NoModifier) {
        const int pos = cursorPosition();
        const QStringView text(this->text());
        if (event->key() == Qt::Key_Backspace && text.left(pos).endsWith(tausender)) {
            setCursorPosition(pos - static_cast<int>(tausender.size()));
        } else if (event->key() == Qt::Key_Delete && text.mid(pos).startsWith(tausender)) {
            setCursorPosition(pos + static_cast<int>(tausender.size()));
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NumerischesFeld::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && !getippt_ && !(leerErlaubt_ && IstLeer())) {
        Anzeigen();
    }
}

bool NumerischesFeld::focusNextPrevChild(bool next) {
    if (inBearbeitung_ && !DarfVerlassen()) {
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

bool NumerischesFeld::eventFilter(QObject* beobachtet, QEvent* event) {
    if (inBearbeitung_ && !meldet_ && FokusGingeWeg(beobachtet, event) && !DarfVerlassen()) {
        return true;  // the click that would have moved the focus has no effect
    }
    return QLineEdit::eventFilter(beobachtet, event);
}

bool NumerischesFeld::FokusGingeWeg(QObject* beobachtet, QEvent* event) const {
    Qt::FocusPolicy noetig = Qt::ClickFocus;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            break;
        case QEvent::Wheel:
            noetig = Qt::WheelFocus;
            break;
        default:
            return false;
    }
    // Seen at the window, before any widget gets the event or the focus.
    QWidget* fenster = window();
    if (beobachtet == nullptr || beobachtet != fenster->windowHandle()) {
        return false;
    }
    const auto* zeiger = static_cast<const QSinglePointEvent*>(event);
    QWidget* w = fenster->childAt(zeiger->position().toPoint());
    // The widget that would take the focus, looked for as the application does.
    for (w = w != nullptr ? w : fenster; w != nullptr; w = w->parentWidget()) {
        QWidget* ziel = w;
        while (ziel->focusProxy() != nullptr) {
            ziel = ziel->focusProxy();
        }
        if (w->isEnabled() && (w->focusPolicy() & noetig) == noetig &&
            (ziel->focusPolicy() & noetig) == noetig) {
            return ziel != this;
        }
        if (w->isWindow() || ziel->hasFocus()) {
            return false;
        }
    }
    return false;
}

void NumerischesFeld::SetzeFeld(vantor::Feld feld, const QString& bezeichnung) {
    feld_ = feld;
    bezeichnung_ = bezeichnung;
}

QString NumerischesFeld::Bereichsfehler() const {
    if (feld_) {
        return vantor::ui::AusserhalbDesBereichs(*feld_, bezeichnung_);
    }
    const QString bis =
        QStringLiteral("%1 bis %2")
            .arg(locale().toString(untergrenze_, 'f', 2), locale().toString(obergrenze_, 'f', 2));
    return accessibleName().isEmpty()
               ? QStringLiteral("Der Wert liegt außerhalb des erlaubten Bereichs von %1.").arg(bis)
               : QStringLiteral("„%1“ liegt außerhalb des erlaubten Bereichs von %2.")
                     .arg(accessibleName(), bis);
}

bool NumerischesFeld::DarfVerlassen() {
    if (isReadOnly() || WertImBereich()) {
        return true;
    }
    meldet_ = true;
    QMessageBox meldung(QMessageBox::Critical, QStringLiteral("Fehler"), Bereichsfehler(),
                        QMessageBox::Ok, window());
    meldung.exec();
    meldet_ = false;
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}
