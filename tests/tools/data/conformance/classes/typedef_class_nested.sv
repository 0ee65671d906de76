module cl_nested;
  typedef class Node;
  class List;
    Node head;
    class Iter;
      Node cur;
      function bit valid();
        return cur != null;
      endfunction
    endclass
    function Iter iter();
      Iter it = new;
      it.cur = head;
      return it;
    endfunction
  endclass
  class Node;
    int val;
    Node next;
  endclass
  List l;
  List::Iter it;
  initial begin
    l = new;
    l.head = new;
    it = l.iter();
    while (it.valid()) it.cur = it.cur.next;
  end
endmodule
