/*
 * Builds the tracking events for items gained and spent, one item to an event.
 */
#pragma once

#include "online/telemetry/GameEvents.h"

namespace ossmark {

inline Currency_ItemsIncomes IncomeEvent(int amount, ItemName item, IncomeSource source, IncomeCriteria criteria) {
    Currency_ItemsIncomes event;
    event.item01Amount = amount;
    event.item01Name = item;
    event.incomeSource = source;
    event.incomeCriteria = criteria;
    return event;
}

inline Currency_ItemsSpent SpendingEvent(int amount, ItemName item, SpendAction action, ItemName criteria) {
    Currency_ItemsSpent event;
    // The amount is not negated: spending 30 coins sends 30, and the event's type tells that they
    // were spent.
    event.item01Amount = amount;
    event.item01Name = item;
    event.spendAction = action;
    event.spendCriteria = criteria;
    return event;
}

}  // namespace ossmark
