/*
 * Connects the panel's two rate signals to handlers that read the input, compute a rate for the
 * document's selected loan and pass the result to SetzeRate, which fills the form or warns. A
 * missing input ends in an error box before anything is computed. With eltern as context the
 * connections end when that widget is destroyed; panel, form and document are captured by
 * reference and must live as long.
 */
#include "ui/hauptfenster/Ratenknoepfe.h"

#include <optional>
#include <utility>

#include "rechnung/Tilgungsplan.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/Eingabeformular.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Rueckfragen.h"

namespace {

void SetzeRate(std::optional<vantor::Betrag> rate, int laufzeit, Eingabeformular& formular,
               QWidget* eltern) {
    if (!rate) {
        // No plan was calculated here: a refused one is filled in by hand just so that
        // vantor::Meldung words the reason.
        vantor::Tilgungsplan abgelehnt;
        abgelehnt.ablehnung = vantor::Ablehnung::LaufzeitUnerreichbar;
        abgelehnt.laufzeitJahre = laufzeit;
        const std::string text = vantor::Meldung(abgelehnt);
        Warne(eltern, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    formular.SetzeRueckzahlung(vantor::BetragAlsEuro(*rate));
}

}  // namespace

void VerbindeRatenknoepfe(Finanzierungspanel& panel, Eingabeformular& formular,
                          const Finanzierungsdokument& dokument, std::function<bool()> uebertrage,
                          QWidget* eltern) {
    QObject::connect(
        &panel, &Finanzierungspanel::RateAusTilgungssatz, eltern,
        [&panel, &formular, &dokument, eltern] {
            const auto satz = panel.Tilgungssatz();
            if (!satz) {
                MeldeFehler(eltern, QStringLiteral("Bitte zuerst „Tilgungssatz [%]“ ausfüllen."));
                return;
            }
            SetzeRate(vantor::RateAusTilgungssatz(dokument.GewaehltesDarlehen(), *satz), 0,
                      formular, eltern);
        });
    QObject::connect(
        &panel, &Finanzierungspanel::RateFuerLaufzeit, eltern,
        [&panel, &formular, &dokument, eltern, uebertrage = std::move(uebertrage)] {
            const auto laufzeit = panel.Laufzeit();
            if (!laufzeit) {
                MeldeFehler(eltern, QStringLiteral("Bitte zuerst „Laufzeit [Jahre]“ ausfüllen."));
            } else if (uebertrage()) {
                // The loan is read after uebertrage() has succeeded, so that it holds the form's
                // current entries.
                SetzeRate(vantor::RateFuerLaufzeit(dokument.GewaehltesDarlehen(), *laufzeit),
                          *laufzeit, formular, eltern);
            }
        });
}
