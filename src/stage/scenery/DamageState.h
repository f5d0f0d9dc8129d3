#pragma once

/// The mark that goes with a damage number.
enum class DamageState { None, Critical, Miss, Death };
