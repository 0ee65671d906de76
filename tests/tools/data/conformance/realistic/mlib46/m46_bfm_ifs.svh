// Interface classes: what a bus functional model offers, independent of the bus it drives.

interface class m46_xfer_if;
  pure virtual task xfer(m46_item it);
  pure virtual function bit busy();
endclass

interface class m46_reset_if;
  pure virtual task reset(int cycles = 2);
endclass

// A sink of any transaction type.
interface class m46_sink_if #(type T = m46_item);
  pure virtual function void put(T t);
  pure virtual function int unsigned used();
endclass

// A full model is both, and can describe itself.
interface class m46_full_bfm_if extends m46_xfer_if, m46_reset_if;
  pure virtual function string describe();
endclass

// A model that lists what it saw, through a sink of its own type.
interface class m46_listing_if #(type T = m46_item) extends m46_sink_if #(T);
  typedef T item_q_t[$];
  pure virtual function void take_all(ref item_q_t q);
endclass

// The sink of bus items, by the name models and benches use.
typedef m46_sink_if #(m46_item) m46_item_sink_if;
typedef m46_full_bfm_if m46_bfm_if;
