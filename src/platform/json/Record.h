#pragma once

// All that a header needs to declare a JSON record:
//
//     struct CurrenciesData {
//         int Diamonds = 0;
//         int Keys = 0;
//     };
//     BOOST_DESCRIBE_STRUCT(CurrenciesData, (), (Diamonds, Keys))
//
// The list gives the keys and their order. platform/json/Json.h reads and writes such records.

#include <QString>

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>
