# Writes the date to FILE, leaving the file untouched while it stays the same.
string(TIMESTAMP today "%Y-%m-%d" UTC)
file(CONFIGURE OUTPUT ${FILE} CONTENT "${today}")
