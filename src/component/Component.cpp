/*
 * Turns page addresses into page objects. A constant table pairs each key with a function that
 * makes the page's class, and CreatePage tries the keys in turn. Every page is given the one State
 * that the component owns, and Outcome reads the result of saving from that same state.
 */
#include "component/Component.h"

#include "controls/DoubleClickGuard.h"
#include "pages/AccPay.h"
#include "pages/Adjust.h"
#include "pages/BegBal.h"
#include "pages/Info1.h"
#include "pages/Payments.h"
#include "pages/Receipts.h"
#include "pages/Report.h"
#include "pages/Start.h"
#include "pages/Welcome.h"

namespace parvenzo {
namespace {

template <typename PageType>
std::unique_ptr<UserDocument> Make(State& state) {
  return std::make_unique<PageType>(state);
}

struct PageClass {
  QLatin1String Key;
  std::unique_ptr<UserDocument> (*Create)(State&);
};

constexpr PageClass PageClasses[] = {
    {PageKey::Start, Make<Start>},       {PageKey::Info1, Make<Info1>},
    {PageKey::Welcome, Make<Welcome>},   {PageKey::BegBal, Make<BegBal>},
    {PageKey::Receipts, Make<Receipts>}, {PageKey::Payments, Make<Payments>},
    {PageKey::AccPay, Make<AccPay>},     {PageKey::Adjust, Make<Adjust>},
    {PageKey::Report, Make<Report>},
};

}  // namespace

// The guard installs itself on `qApp`, so the application object must exist before the component.
Component::Component(Host& host, const Desktop& desktop)
    : App(std::make_unique<State>(host, desktop)), Clicks(std::make_unique<DoubleClickGuard>()) {}

Component::~Component() = default;

QString Component::StartAddress() const {
  return App->Tallymoor.PageAddress(PageKey::Start) + u'?' + HostMarker;
}

std::unique_ptr<UserDocument> Component::CreatePage(const QString& address) {
  for (const PageClass& page : PageClasses) {
    const QString own = App->Tallymoor.PageAddress(page.Key);
    // Asking for the question mark keeps an address that merely begins like a page's from matching
    // it.
    if (address == own || address.startsWith(own + u'?')) return page.Create(*App);
  }
  return nullptr;
}

Status Component::Outcome() const {
  return App->Saved;
}

}  // namespace parvenzo
