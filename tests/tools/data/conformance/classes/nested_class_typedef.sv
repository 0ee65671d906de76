module cl_nested_td;
  typedef class Node;
  class List;
    Node head;
    int len;
    function void add(int v);
      Node n = new(v);
      n.next = head;
      head = n;
      len++;
    endfunction
  endclass
  class Node;
    int value;
    Node next;
    function new(int v); value = v; endfunction
  endclass
  class Outer;
    typedef enum { SMALL, LARGE } size_e;
    class Inner;
      size_e sz;
      function new(); sz = LARGE; endfunction
    endclass
    Inner in;
    function new(); in = new; endfunction
  endclass
  List l;
  Outer o;
  Outer::size_e e;
  initial begin
    l = new;
    l.add(1);
    l.add(2);
    o = new;
    e = o.in.sz;
    e = Outer::SMALL;
  end
endmodule
