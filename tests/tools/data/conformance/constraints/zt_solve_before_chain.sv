// solve ... before over a chain of members, a list on each side, and an array size solved
// before its elements.
module c46_solve;
  class req;
    rand bit write;
    rand bit [1:0] kind;
    rand bit [7:0] len;
    rand bit [7:0] data[];
    constraint c_kind { write -> kind != 0; }
    constraint c_len { kind == 0 -> len < 4; len > 0; }
    constraint c_data { data.size() == len; foreach (data[i]) data[i] != 0; }
    constraint c_order {
      solve write before kind;
      solve kind before len;
      solve write, kind before data;
      solve len before data;
    }
  endclass

  req r = new();
  initial if (r.randomize()) $display("%b %0d %0d", r.write, r.kind, r.data.size());
endmodule
