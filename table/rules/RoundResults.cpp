/*
 * Holds independent, stateless rules for the pot, the reveal of cards, hand names and level
 * progress.
 */
#include "table/rules/RoundResults.h"

#include <map>

int64_t potOfBoot(int32_t boot, size_t seats) {
    // The boot is widened before multiplying: 2,000,000,000 times 5 seats gives 10,000,000,000.
    return int64_t{boot} * static_cast<int64_t>(seats);
}

bool revealsCards(bool gameRunning, size_t handsInResult) {
    // A stopped game with no hands in the result also reveals; exactly one hand is needed to hide
    // them.
    return gameRunning || handsInResult != 1;
}

std::string winningHandName(const std::string& code) {
    static const std::map<std::string, std::string> kNames = {
        {"T", "triple"}, {"PS", "pure sequence"}, {"S", "sequence"},
        {"C", "color"},  {"P", "pair"},           {"H", "high card"},
    };
    const auto found = kNames.find(code);
    return found == kNames.end() ? "" : found->second;
}

bool isLevelUp(double levelProgress) {
    return levelProgress >= 100 || levelProgress == 0;
}
