// Forward typedefs of two parameterised classes that refer to each other's specialisations.
module zv_mutual_params;
  typedef class req;
  typedef class rsp;

  class req #(int W = 8);
    bit [W-1:0] addr;
    rsp #(W) reply;
    function rsp #(W) answer();
      reply = new(this);
      return reply;
    endfunction
  endclass

  class rsp #(int W = 8);
    req #(W) origin;
    function new(req #(W) o);
      origin = o;
    endfunction
  endclass

  initial begin
    req #(16) r = new();
    rsp #(16) a;
    r.addr = 16'hBEEF;
    a = r.answer();
    $display("%h %0d", a.origin.addr, a.origin == r);
  end
endmodule
