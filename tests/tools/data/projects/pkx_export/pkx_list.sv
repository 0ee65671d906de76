// The list refers to its node class before the class is written (in the next file).
typedef class pkx_node;

class pkx_list;
    pkx_node head;
    int count;
    function void push(pkx_node n);
        n.next = head;
        head = n;
        count++;
    endfunction
endclass
