/*
 * Holds the growth rules' arithmetic: Normalize turns the rates into shares, and GetRule then
 * walks those shares to pick a replacement, so it has to come after.
 */
#include "stage/plant/PlantConfig.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PlantConfig);

void PlantConfig::Rule::Bind(engine::Fields& fields) {
    BIND(rate, rule);
}

void PlantConfig::Bind(engine::Fields& fields) {
    BIND(imgNodes, imgLeaves, initiator, ruleFs, ruleGs, angleMin, angleMax, distMin, distMax, generations, thickness,
         tipScale, leafScale, leafZOffset);
}

// Rates of 2, 1 and 1 become 0.5, 0.25 and 0.25. The first takes whatever the others leave, which
// absorbs rounding and gives it 1 when all rates are 0.
void PlantConfig::NormalizeRule(std::vector<Rule>& rules) {
    if (rules.empty())
        return;
    float sum = 0, others = 0;
    for (const Rule& rule : rules)
        sum += rule.rate;
    for (size_t i = rules.size() - 1; i > 0; --i)
        others += rules[i].rate /= sum > 0 ? sum : 1;
    rules[0].rate = 1 - others;
}

void PlantConfig::Normalize() {
    NormalizeRule(ruleFs);
    NormalizeRule(ruleGs);
}

std::string PlantConfig::GetRule(const std::vector<Rule>& rules, float number) {
    size_t chosen = 0;
    // With shares of 0.5, 0.25 and 0.25, 0.6 passes the first, leaves 0.1 and stops at the second.
    // The last rule is never passed, so rounding cannot run off the end.
    while (chosen + 1 < rules.size() && rules[chosen].rate < number)
        number -= rules[chosen++].rate;
    std::string text = rules.at(chosen).rule;
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
