#pragma once

namespace vendora {

class Database;

/// The layout that the app creates, in a database of its own in memory, made once.
Database& referenceLayout();

} // namespace vendora
