#pragma once

// Marks a text for the translation tools (scripts/update-translations knows the name)
// without translating it here, so that layers built without Qt can hold texts that the
// window and the command line show in the user's language.
#define OMBREL_TRANSLATE_NOOP(context, text) text
