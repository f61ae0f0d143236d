#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/card_data.h"

// Card indexes in the order of the deal: columns of one to seven cards, then the stock, each from its bottom.
using DealOrder = std::array<int, kCardsInDeck>;

// A deal string writes a card as "suit_rank", with "," between cards and ";" between piles.
// Gives nothing for an empty text, and logs an error for any other that is not a full deal.
std::optional<DealOrder> ParseDeal(std::string_view deal_string);

std::string FormatDeal(const DealOrder& order, std::string_view between_piles = ";");
