// Names in randomize() with: a name is looked up in the object first, local:: reaches the
// caller's variable of the same name, an identifier list restricts the object lookup, and a
// class's own method calls this.randomize with its members.
class zr_rw_pkt;
  rand int unsigned len;
  rand bit [7:0] kind;
  int unsigned max_len = 64;
  constraint c_len { len <= max_len; }
  function int self_fill(int unsigned lim);
    return this.randomize() with { len < lim; kind != 0; };
  endfunction
endclass

class zr_rw_driver;
  int unsigned len = 5;
  bit [7:0] kind = 8'h3;
  zr_rw_pkt p = new;
  function void go();
    int unsigned max_len = 10;
    if (!p.randomize() with { len > local::len; len < max_len; kind == local::kind; }) $display("fail");
    if (!p.randomize(len) with { len == local::max_len; }) $display("fail");
    if (!p.randomize() with (len) { len > 2; kind == 8'h1; }) $display("fail");
    void'(p.self_fill(len));
  endfunction
endclass

module zr_rw_user;
  int unsigned len = 3;
  zr_rw_driver d = new;
  zr_rw_pkt q = new;
  initial begin
    d.go();
    void'(q.randomize() with { len > local::len; });
    void'(std::randomize(len) with { len inside {[1:9]}; });
  end
endmodule
