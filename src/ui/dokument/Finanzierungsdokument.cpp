#include "ui/dokument/Finanzierungsdokument.h"

#include <algorithm>
#include <span>
#include <utility>

Finanzierungsdokument::Finanzierungsdokument(vantor::Eingaben startwerte, QObject* parent)
    : QObject(parent), startwerte_(std::move(startwerte)), darlehen_{startwerte_} {}

void Finanzierungsdokument::SetzeDarlehen(std::vector<vantor::Eingaben> darlehen) {
    if (darlehen.empty()) {
        darlehen.push_back(startwerte_);
    }
    darlehen_ = std::move(darlehen);
    gewaehlt_ = 0;
}

void Finanzierungsdokument::AendereGewaehltes(vantor::Eingaben eingaben) {
    darlehen_[gewaehlt_] = std::move(eingaben);
}

void Finanzierungsdokument::Waehle(std::size_t stelle) {
    gewaehlt_ = std::min(stelle, darlehen_.size() - 1);
}

void Finanzierungsdokument::FuegeHinzu() {
    vantor::Eingaben neu = startwerte_;
    const vantor::Eingaben& erstes = darlehen_.front();
    neu.anfangsMonat = erstes.anfangsMonat;
    neu.anfangsJahr = erstes.anfangsJahr;
    neu.wertstellung = erstes.wertstellung;
    neu.tag = erstes.tag;
    darlehen_.push_back(std::move(neu));
    gewaehlt_ = darlehen_.size() - 1;
}

void Finanzierungsdokument::EntferneGewaehltes() {
    if (darlehen_.size() < 2) {
        return;
    }
    darlehen_.erase(darlehen_.begin() + static_cast<std::ptrdiff_t>(gewaehlt_));
    gewaehlt_ = std::min(gewaehlt_, darlehen_.size() - 1);
}

void Finanzierungsdokument::UebernimmPfad(const QString& pfad) {
    const bool warGeaendert = geaendert_;
    pfad_ = pfad;
    geaendert_ = false;
    if (warGeaendert) {
        emit GeaendertGeaendert(false);
    }
}

void Finanzierungsdokument::MarkiereGeaendert() {
    if (geaendert_) {
        return;
    }
    geaendert_ = true;
    emit GeaendertGeaendert(true);
}

void Finanzierungsdokument::SetzeVeraltet(bool veraltet) {
    veraltet_ = veraltet;
}

void Finanzierungsdokument::UebernimmRechnung(const vantor::Eingaben& eingaben) {
    gesamt_.reset();
    gesamtDarlehen_.clear();
    ansicht_ = 0;
    std::swap(plan_, rechnung_);
    gueltig_ = true;
    eingabenDesPlans_ = eingaben;
    pangv_ = vantor::BerechnePAngV(eingaben);
}

void Finanzierungsdokument::RechnungAbgelehnt() {
    gueltig_ = false;
}

void Finanzierungsdokument::UebernimmGesamtplan(vantor::Gesamtplan gesamtplan,
                                                std::vector<vantor::Eingaben> darlehen) {
    gesamt_ = std::move(gesamtplan);
    gesamtDarlehen_ = std::move(darlehen);
}

void Finanzierungsdokument::ZeigeAnsicht(int ansicht) {
    if (!gesamt_) {
        return;
    }
    const auto& darlehen = gesamtDarlehen_;
    ansicht_ = std::clamp(ansicht, 0, static_cast<int>(darlehen.size()));
    if (ansicht_ == 0) {
        plan_ = gesamt_->gesamt;
        eingabenDesPlans_ = darlehen[gewaehlt_ < darlehen.size() ? gewaehlt_ : 0];
        pangv_ = vantor::BerechnePAngV(std::span(darlehen));
    } else {
        const auto i = static_cast<std::size_t>(ansicht_ - 1);
        plan_ = gesamt_->darlehen[i];
        eingabenDesPlans_ = darlehen[i];
        pangv_ = vantor::BerechnePAngV(darlehen[i]);
    }
    gueltig_ = true;
}

void Finanzierungsdokument::VerwerfePlan() {
    gesamt_.reset();
    gesamtDarlehen_.clear();
    ansicht_ = 0;
    plan_ = vantor::Tilgungsplan();
    gueltig_ = false;
    eingabenDesPlans_.reset();
    pangv_ = {};
}
