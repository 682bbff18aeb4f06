#pragma once

#include <QLatin1String>

/// The names of the pages. A page's address is made from its key.
namespace parvenzo::PageKey {

inline constexpr QLatin1String Start("Start");
inline constexpr QLatin1String Info1("Info1");
inline constexpr QLatin1String Welcome("Welcome");
inline constexpr QLatin1String BegBal("BegBal");
inline constexpr QLatin1String Receipts("Receipts");
inline constexpr QLatin1String Payments("Payments");
inline constexpr QLatin1String AccPay("AccPay");
inline constexpr QLatin1String Adjust("Adjust");
inline constexpr QLatin1String Report("Report");

}  // namespace parvenzo::PageKey
