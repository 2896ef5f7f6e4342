#pragma once

// Qt finds the player's folders (data, cache, documents) from HOME. A program started without it (by
// a service or a scrubbed environment) would otherwise put the player's data under the root folder's
// ".local/share". When HOME is unset or empty it is set from the user's account; called before the
// application object exists. Nothing is changed when the account names no home folder either.
void fnEnsureHomeFolder();
