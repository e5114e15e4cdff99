// Registers the tool cards' pictures, which live in a static library.
#pragma once

void initToolCardsResources();
