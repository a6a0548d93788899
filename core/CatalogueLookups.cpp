/*
 * Runs single stored queries on a catalogue connection and turns the first answer row into a text,
 * a number or a list. The insert, holder and shank look-ups come in pairs: the overload without a
 * connection takes the job's catalogue and hands it on. The insert and shank look-ups turn every
 * CatalogueError into an empty answer. The holder family throws for a null connection, a missing
 * query or an unknown parameter. The standard look-ups let every CatalogueError from the run reach
 * the caller.
 */
#include "core/CatalogueLookups.h"

#include "core/CatalogueConnection.h"
#include "core/CatalogueText.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "core/Standards.h"

namespace zq {

QString LookupInsertLeType(CatalogueConnection* db, const QString& insertOC)
{
    if (!db)
        return QString();
    try {
        // Only the first row counts; if the query answers several rows, the later ones are
        // ignored.
        const QueryRows rows = db->RunStoredQuery(QStringLiteral("GetLeTypeByInsert"),
                                                  {{QStringLiteral("insertOC"), insertOC}});
        if (rows.isEmpty())
            return QString();
        // value throws when the answer has no LeType field, and the catch below turns that into an
        // empty text.
        const QVariant v = rows.value(0, QStringLiteral("LeType"));
        return v.isNull() ? QString() : v.toString();
    } catch (const CatalogueError&) {
        return QString();
    }
}

QString LookupHolderFamily(CatalogueConnection* db, const QString& holderOC)
{
    if (!db)
        throw CatalogueError(Message(Msg::CatalogueNotOpen));
    static const QString query = QStringLiteral("GetHolderFamily");
    // A missing query is the caller's problem; everything after the parameter is set answers "".
    if (!db->HasStoredQuery(query))
        throw CatalogueError(Message(Msg::NoStoredQuery).arg(query));
    try {
        const QueryRows rows = db->RunStoredQuery(query, {{QStringLiteral("holderOC"), holderOC}});
        if (rows.isEmpty())
            return QString();
        const QVariant v = rows.value(0, QStringLiteral("Family"));
        return v.isNull() ? QString() : v.toString();
    } catch (const CatalogueError& e) {
        // A query that lacks its parameter is a broken catalogue, not a missing holder.
        if (e.kind() == CatalogueError::Kind::UnknownParameter)
            throw;
        // Every other kind, such as MissingParameter, QueryFailed or NoValue, answers as if the
        // holder had no family.
        return QString();
    }
}

std::optional<double> CatalogueShankDiameter(CatalogueConnection* db, const QString& holderOC)
{
    if (!db)
        return std::nullopt;
    try {
        const QueryRows rows =
            db->RunStoredQuery(QStringLiteral("GetShankDiameter"), {{QStringLiteral("holderOC"), holderOC}});
        if (rows.isEmpty())
            return std::nullopt;
        bool ok = false;
        // A field that is not a number, such as an empty text, leaves ok false, so the answer is
        // nullopt rather than 0.
        const double value = rows.value(0, QStringLiteral("ShankDiameter")).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return value;
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

QString LookupInsertLeType(const QString& insertOC)
{
    // The job's catalogue is null until start-up opens it; the overload then answers "".
    return LookupInsertLeType(Job().CatalogueDatabase, insertOC);
}

QString LookupHolderFamily(const QString& holderOC)
{
    // With no job catalogue this overload throws rather than answering "".
    return LookupHolderFamily(Job().CatalogueDatabase, holderOC);
}

std::optional<double> CatalogueShankDiameter(const QString& holderOC)
{
    return CatalogueShankDiameter(Job().CatalogueDatabase, holderOC);
}

QStringList StandardPitchList(CatalogueConnection* catalogue, const QString& standard, bool otherLast)
{
    if (!catalogue)
        throw CatalogueError(Message(Msg::CatalogueNotOpen));
    QStringList list;
    const QueryRows pitches = catalogue->RunStoredQuery(QStringLiteral("Get Pitch from Standard"),
                                                        {{QStringLiteral("Set Standard"), standard}});
    for (qsizetype i = 0; i < pitches.size(); ++i) {
        // A row with no fields is skipped, and only field 0 of the other rows becomes a choice; a
        // numeric field goes through NumberText.
        if (!pitches.row(i).isEmpty())
            list.append(record::FieldText(pitches.value(i, 0)));
    }
    if (otherLast)
        list.append(kOtherStandard);
    return list;
}

StandardPitchUnit PitchUnitOfStandard(CatalogueConnection* catalogue, const QString& standard, bool metric)
{
    // This is checked before the connection, so the special standards work with a null catalogue.
    if (IsOtherStandard(standard))
        return {metric ? QStringLiteral("mm") : QStringLiteral("in"), true};
    if (!catalogue)
        throw CatalogueError(Message(Msg::CatalogueNotOpen));
    const QueryRows units = catalogue->RunStoredQuery(QStringLiteral("Get UM from Standard"),
                                                      {{QStringLiteral("Set Standard"), standard}});
    // No row, or an empty first row, gives an empty code with lengthUnit false.
    if (units.isEmpty() || units.row(0).isEmpty())
        return {};
    return {record::FieldText(units.value(0, 0)), false};
}

} // namespace zq
