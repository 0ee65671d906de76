// A constructor taking another object of the class, next to the shallow copy 'new h'.
module zv_copy_ctor;
  class point #(type T = int);
    T x, y;
    point #(T) link;
    function new(point #(T) other = null);
      if (other != null) begin
        x = other.x;
        y = other.y;
        link = other;
      end
    endfunction
  endclass

  point #(shortint) p, q, r;
  initial begin
    p = new();
    p.x = 3;
    p.y = 4;
    q = new(p);
    r = new q;
    r.x = 9;
    $display("%0d %0d %0d %0d", q.x, r.x, r.link == p, q.link === r.link);
  end
endmodule
