// Capabilities that unrelated classes share.
interface class v48_printable;
  pure virtual function string sprint();
endclass

interface class v48_comparable #(type T = int);
  pure virtual function bit same_as(T other);
endclass

// A reset-aware thing: told of each reset edge.
interface class v48_resettable;
  typedef enum {RST_ENTER, RST_LEAVE} rst_phase_e;
  pure virtual function void on_reset(rst_phase_e phase);
endclass

interface class v48_item_if #(type T = int) extends v48_printable, v48_comparable #(T);
  pure virtual function T duplicate();
endclass
