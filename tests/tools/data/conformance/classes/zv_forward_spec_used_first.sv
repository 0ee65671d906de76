// A specialisation of a class used in declarations before the class text, through a
// forward typedef.
typedef class zv_fwd_store;

module zv_fwd_user;
  zv_fwd_store #(8) narrow;
  zv_fwd_store #(.W(16)) wide;
  initial begin
    narrow = new();
    wide = new();
    narrow.put(8'hAA);
    wide.put(16'h1234);
    $display("%h %h %0d", narrow.data, wide.data, zv_fwd_store#(4)::width());
  end
endmodule

class zv_fwd_store #(int W = 1);
  bit [W-1:0] data;
  function void put(bit [W-1:0] v);
    data = v;
  endfunction
  static function int width();
    return W;
  endfunction
endclass
