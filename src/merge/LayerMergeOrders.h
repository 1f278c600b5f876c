#pragma once
// The merge orders as far as a new run of the merge event reaches them. The order list, its
// generation and the orders board grow here.

class LayerMergeOrders
{
public:
    /// Empties the stored list ("merge_order_datas") and its refresh window ("merge_order_end").
    static void reset();
};
