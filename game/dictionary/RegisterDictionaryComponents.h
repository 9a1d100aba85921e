#pragma once

// The letter dictionary: its map button, its panel and the panel's letter buttons.
void RegisterDictionaryComponents();
