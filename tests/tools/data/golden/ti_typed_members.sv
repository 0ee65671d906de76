// Members reached through the types of their prefixes: structs, unions, nested and
// arrayed structs, class handles with inherited members, virtual interfaces. A member
// the type does not declare stays unbound without a message.
interface bus_if;
  logic [7:0] data;
  logic valid;
endinterface

package types;
  typedef enum logic [1:0] {IDLE, BUSY, DONE} state_t;
  typedef struct packed {
    logic [3:0] tag;
    state_t state;
  } head_t;
  typedef struct {
    head_t head;
    int count;
    real level;
  } rec_t;
  typedef union packed {
    logic [7:0] byte_view;
    logic [1:0][3:0] nibbles;
  } word_t;
  class base_c;
    int id;
    function int get_id(); return id; endfunction
  endclass
  class item_c extends base_c;
    rec_t rec;
    item_c next;
  endclass
endpackage

module ti_typed_members(input logic clk, output logic [3:0] tag_out);
  import types::*;
  rec_t r;
  rec_t table_q [$];
  head_t heads [4];
  word_t w;
  item_c it;
  virtual bus_if vif;
  int total;
  always_ff @(posedge clk) begin
    r.head.tag <= r.head.tag + 4'd1;
    r.head.state <= BUSY;
    heads[1].state <= DONE;
    w.byte_view <= 8'h5a;
    tag_out <= heads[0].tag;
  end
  initial begin
    r.count = 3;
    r.level = 2.5;
    it = new;
    it.id = 7;
    it.rec.count = it.get_id();
    it.next = null;
    total = r.nosuch;
    if (vif != null) vif.valid = 1'b1;
    table_q.push_back(r);
    total = table_q.size();
  end
endmodule
