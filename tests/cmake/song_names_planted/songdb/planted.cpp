// Planted for the song-names check; never compiled.

void planted(Table& t, const QByteArray& name)
{
    // Three reads and writes of the names that the check must name:
    t.value("SubDir");
    t.setValue("BANKEXT", name);
    t.setFilterText("SubDirExt=\"" + name + "\"");
    t.setFilterText("Bank=\"*\" and SubDir=\"*\"");
    show(QStringLiteral("Bank"));
    wordAt(name, 2, "TXT"); // not a song-table field
}
