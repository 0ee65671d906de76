library ieee;
use ieee.std_logic_1164.all;

entity reg_cell is
    generic (W : positive := 4; RST : std_logic_vector := "0000");
    port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture plain of reg_cell is
begin
    assert RST'length = W report "reg_cell: reset value of " & integer'image(RST'length) & " bits for W = " & integer'image(W)
        severity failure;
    process (clk)
    begin
        if clk'event and clk = '1' then
            if en = '1' then
                q <= d;
            end if;
        end if;
    end process;
end architecture;

architecture guarded_latch of reg_cell is
begin
    b : block (en = '1' and clk = '1')
    begin
        q <= guarded d;
    end block;
end architecture;
