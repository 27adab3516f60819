#include "ui/app/Einstellungen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "rechnung/Szenario.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

namespace {

constexpr char kEingaben[] = "Eingaben/Szenario";
constexpr char kFinanzierung[] = "Fenster/Finanzierung";
constexpr char kPosition[] = "Fenster/Position";
constexpr char kZuletzt[] = "Dateien/ZuletztGeoeffnet";
constexpr const char* kSchluessel[] = {kEingaben, kFinanzierung, kPosition, kZuletzt};

// Only a point on one of today's screens: a screen that is gone would keep
// the window out of sight.
bool AufEinemBildschirm(QPoint ort) {
    for (const QScreen* bildschirm : QGuiApplication::screens()) {
        if (bildschirm->availableGeometry().contains(ort)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Einstellungen::Einstellungen(QSettings& speicher) : speicher_(speicher) {}

void Einstellungen::StelleWiederHer(DVantor& fenster) const {
    // No larger than a scenario file may be: more is damage, and would only
    // cost time at every start and again when it is written back.
    const QByteArray szenario = speicher_.value(kEingaben).toString().toUtf8();
    if (!szenario.isEmpty() &&
        static_cast<std::size_t>(szenario.size()) <= vantor::kGroessteSzenariodatei) {
        vantor::Szenarioergebnisse gelesen = vantor::LeseSzenarioinhalt(
            std::string_view(szenario.constData(), static_cast<std::size_t>(szenario.size())),
            fenster.Startwerte());
        if (gelesen) {
            fenster.SetzeFinanzierung(std::move(gelesen->darlehen));
            fenster.SetzeVorhaben(std::move(gelesen->vorhaben));
        }
    }

    // Written as "true" or "false"; anything else is no answer.
    fenster.SetzeFinanzierungOffen(speicher_.value(kFinanzierung).toString() ==
                                   QLatin1String("true"));

    if (const QVariant position = speicher_.value(kPosition);
        position.typeId() == QMetaType::QPoint && AufEinemBildschirm(position.toPoint())) {
        fenster.SetzeFensterposition(position.toPoint());
    }

    const QVariant zuletzt = speicher_.value(kZuletzt);
    if (zuletzt.typeId() == QMetaType::QStringList || zuletzt.typeId() == QMetaType::QString) {
        fenster.Szenario().SetzeZuletztGeoeffnet(zuletzt.toStringList());
    }
}

void Einstellungen::Sichere(const DVantor& fenster) {
    // Every loan of the financing; one loan as the scenario file it would be.
    // Changes still unsaved when the window closed were given up ("Verwerfen"):
    // what the user kept comes back instead, the inputs last saved, opened or
    // begun anew, or else those this run began with, still remembered.
    const auto merke = [this](const std::vector<vantor::Eingaben>& darlehen,
                              const vantor::Vorhaben& vorhaben) {
        // What the next start could not read would only replace what it can:
        // the inputs remembered before stay. Saving such inputs was refused
        // with a message, so they were given up knowingly.
        const std::string text = vantor::SchreibeFinanzierung(darlehen, vorhaben);
        if (vantor::PasstInSzenariodatei(text)) {
            speicher_.setValue(kEingaben, QString::fromStdString(text));
        }
    };
    const Szenarioverwaltung& szenario = fenster.Szenario();
    if (szenario.Geaendert()) {
        if (const auto& behalten = szenario.Behalten()) {
            merke(*behalten, {});
        }
    } else if (const DVantor::EingegebeneDarlehen eingegeben = fenster.Finanzierung(); eingegeben) {
        merke(*eingegeben, fenster.Dokument().Vorhaben());
    }
    speicher_.setValue(kFinanzierung, fenster.FinanzierungOffen());
    speicher_.setValue(kPosition, fenster.pos());
    speicher_.setValue(kZuletzt, fenster.Szenario().ZuletztGeoeffnet());
    // What the program does not know it ignored when it started: written back,
    // a damaged or foreign key would cost time at every start and quit.
    for (const QString& schluessel : speicher_.allKeys()) {
        if (!std::any_of(std::begin(kSchluessel), std::end(kSchluessel),
                         [&](const char* unser) { return schluessel == QLatin1String(unser); })) {
            speicher_.remove(schluessel);
        }
    }
}
